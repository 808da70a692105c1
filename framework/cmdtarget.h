// CCmdTarget and message maps: tables that bind command ids and window
// messages to handler methods, searched from a class up through its bases.
#pragma once

#include "object.h"
#include "point.h"

// Window messages the layer delivers
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;

// Key and button flags of the mouse messages
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;

class CCmdTarget;

// One delivered message: a command id, or mouse flags and position.
struct AFX_MSG {
    UINT message = 0;
    UINT nID = 0;
    UINT nFlags = 0;
    CPoint point;
};

using AFX_THUNK = void (*)(CCmdTarget* target, const AFX_MSG& msg);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // 0 ends the table
    UINT nID;      // first command id, or 0 for window messages
    UINT nLastID;  // last command id of a range
    AFX_THUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* (*pfnGetEntries)();
};

#define afx_msg

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Runs (bExecute) or only looks for the handler of a command in this
    // target's table and, in the routing classes, in the targets after it.
    virtual BOOL OnCmdMsg(UINT nID, BOOL bExecute);

    // Delivers a window message to its handler; FALSE when there is none.
    // Virtual, as OnCmdMsg is, so that the widgets under the windows reach
    // their owner without linking the layer above them.
    virtual BOOL OnWndMsg(const AFX_MSG& msg);

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP messageMap;

private:
    const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT nID) const;
    void CallHandler(const AFX_MSGMAP_ENTRY& entry, const AFX_MSG& msg);
};

// The handler adapters that message-map entries point at.
namespace afx {
template <class M>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using type = C;
};
template <auto F>
using ClassOf = typename MemberOf<decltype(F)>::type;

template <auto F>
void commandThunk(CCmdTarget* t, const AFX_MSG&)
{
    (static_cast<ClassOf<F>*>(t)->*F)();
}
template <auto F>
void rangeThunk(CCmdTarget* t, const AFX_MSG& m)
{
    (static_cast<ClassOf<F>*>(t)->*F)(m.nID);
}
template <auto F>
void mouseThunk(CCmdTarget* t, const AFX_MSG& m)
{
    (static_cast<ClassOf<F>*>(t)->*F)(m.nFlags, m.point);
}
} // namespace afx

#define DECLARE_MESSAGE_MAP()                                        \
private:                                                             \
    static const AFX_MSGMAP_ENTRY* GetMessageEntries();              \
                                                                     \
protected:                                                           \
    static const AFX_MSGMAP messageMap;                              \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                       \
    const AFX_MSGMAP theClass::messageMap = {&baseClass::messageMap, \
                                             &theClass::GetMessageEntries}; \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return &theClass::messageMap; } \
    const AFX_MSGMAP_ENTRY* theClass::GetMessageEntries()            \
    {                                                                \
        using ThisClass [[maybe_unused]] = theClass;                 \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                            \
            {0, 0, 0, nullptr}};                                     \
        return entries;                                              \
    }

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), &afx::commandThunk<&ThisClass::memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), &afx::rangeThunk<&ThisClass::memberFxn>},
#define AFX_ON_MOUSE(message, memberFxn) {message, 0, 0, &afx::mouseThunk<&ThisClass::memberFxn>},
#define ON_WM_LBUTTONDOWN() AFX_ON_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_ON_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_PAINT() {WM_PAINT, 0, 0, &afx::commandThunk<&ThisClass::OnPaint>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, &afx::commandThunk<&ThisClass::OnClose>},
