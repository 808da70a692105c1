// CObject and its class records: run-time class names, kind tests and
// creation of an object from its class record alone.
#pragma once

#include "types.h"

// Gives each class a static record that points to the record of its base class, so that kind tests
// and creation by class work without compiler type information. The DECLARE macros go into the
// class body and the matching IMPLEMENT macros into one source file. GetRuntimeClass leads from an
// object to its record, and IsKindOf follows the chain from there.
class CObject;
class CArchive;
class CDumpContext;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                  // 0xffff: not serializable
    CObject* (*m_pfnCreateObject)(); // null: not dynamically creatable
    // Null ends the chain, as in the record of CObject.
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    // A class counts as derived from itself. Records are compared by address, not by name.
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Virtual because objects are deleted through CObject pointers, as in AfxCreateObjectAs.
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Creates an object of the class and checks that it is a T; null if not.
template <class T>
T* AfxCreateObjectAs(const CRuntimeClass* pClass)
{
    // The caller owns the result. When creation fails, object is null, the cast gives null and the
    // delete does nothing. pClass itself must not be null.
    CObject* object = pClass->CreateObject();
    if (auto* typed = dynamic_cast<T*>(object))
        return typed;
    delete object;
    return nullptr;
}

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the access at public, so a class states its own access after it.
#define DECLARE_DYNAMIC(class_name)                                  \
public:                                                              \
    static const CRuntimeClass class##class_name;                    \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                \
    DECLARE_DYNAMIC(class_name)                                      \
    static CObject* CreateObject();

// The record holds only constants and addresses, so it does not depend on the order in which
// source files are initialized.
#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class, creator)  \
    const CRuntimeClass class_name::class##class_name = {            \
        #class_name, static_cast<int>(sizeof(class_name)), 0xffff,   \
        creator, RUNTIME_CLASS(base_class)};                         \
    const CRuntimeClass* class_name::GetRuntimeClass() const         \
    {                                                                \
        return RUNTIME_CLASS(class_name);                            \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class)                    \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class, nullptr)

// The class needs a constructor that takes no arguments.
#define IMPLEMENT_DYNCREATE(class_name, base_class)                  \
    CObject* class_name::CreateObject() { return new class_name; }   \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class, class_name::CreateObject)
