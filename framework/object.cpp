// Class records of CObject and the operations on them.
#include "object.h"

#include "diagnostics.h"

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)),
                                             0xffff, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr) {
        AfxTrace("Error: class %s is not dynamically creatable\n", m_lpszClassName);
        return nullptr;
    }
    return m_pfnCreateObject();
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass)
        if (c == pBaseClass)
            return true;
    return false;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass) ? TRUE : FALSE;
}

// A bare object has nothing to store or load.
void CObject::Serialize(CArchive&) {}

// A bare object has no state that could be broken.
void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext& dc) const
{
    dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << static_cast<const void*>(this)
       << "\n";
}

// The diagnostics that take an object.

CDumpContext& CDumpContext::operator<<(const CObject* pObject)
{
    if (pObject == nullptr)
        return *this << "NULL";
    pObject->Dump(*this);
    return *this;
}

CDumpContext& CDumpContext::operator<<(const CObject& object)
{
    object.Dump(*this);
    return *this;
}

void AfxAssertValidObject(const CObject* pObject, const char* fileName, int line)
{
    if (pObject == nullptr) {
        AfxAssertFailedLine(fileName, line);
        return;
    }
    pObject->AssertValid();
}
