// Searching the message maps and calling the handlers they name.
#include "cmdtarget.h"

#include <new>

#include "msgbox.h"
#include "stdres.h"

// Finds the handler for a command or window message in static tables chained from a class to its
// bases, and calls it. OnCmdMsg and OnWndMsg both look up through FindEntry and run the result
// through CallHandler, which keeps std::bad_alloc from travelling further. GetMessageMap is
// virtual, so the search starts at the object's own class.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

const AFX_MSGMAP_ENTRY* noEntries()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    return entries;
}

bool matches(const AFX_MSGMAP_ENTRY& entry, UINT message, UINT nID)
{
    if (entry.nMessage != message)
        return false;
    if (message != WM_COMMAND)
        return true;
    // Both ends count: a range 10 to 12 takes 10, 11 and 12, and ON_COMMAND makes a range of one
    // id.
    return entry.nID <= nID && nID <= entry.nLastID;
}

} // namespace

const AFX_MSGMAP CCmdTarget::messageMap = {nullptr, &noEntries};

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return &CCmdTarget::messageMap;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, UINT nID) const
{
    // Derived tables come first, so their entry hides a base's entry for the same id.
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr; map = map->pBaseMap)
        for (const AFX_MSGMAP_ENTRY* e = map->pfnGetEntries(); e->nMessage != 0; ++e)
            if (matches(*e, message, nID))
                return e;
    return nullptr;
}

// Running out of memory ends the handler with the framework's report; what
// the handler did before stays done.
void CCmdTarget::CallHandler(const AFX_MSGMAP_ENTRY& entry, const AFX_MSG& msg)
{
    try {
        entry.pfn(this, msg);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(AFX_IDP_INTERNAL_FAILURE, MB_OK | MB_ICONSTOP);
    }
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, BOOL bExecute)
{
    const AFX_MSGMAP_ENTRY* entry = FindEntry(WM_COMMAND, nID);
    if (entry == nullptr)
        return FALSE;
    if (bExecute) {
        AFX_MSG msg;
        msg.message = WM_COMMAND;
        msg.nID = nID;
        CallHandler(*entry, msg);
    }
    // TRUE also when bExecute is FALSE: a handler exists but has not run.
    return TRUE;
}

BOOL CCmdTarget::OnWndMsg(const AFX_MSG& msg)
{
    const AFX_MSGMAP_ENTRY* entry = FindEntry(msg.message, msg.nID);
    if (entry == nullptr)
        return FALSE;
    CallHandler(*entry, msg);
    return TRUE;
}
