// Message boxes over the main window, captioned with the application title.
#include "msgbox.h"

#include "mainwnd.h"
#include "qt/messagebox.h"
#include "seam.h"
#include "stdres.h"
#include "trace.h"

namespace {

// Every message ends in the text overload of AfxMessageBox, which adds the caption and then uses
// the handler, the screen or the trace, in that order.
std::string caption()
{
    const char* title = AfxGetAppName();
    return title != nullptr ? title : "";
}

afx::MessageIcon iconOf(UINT nType)
{
    // The icon is one number in these four bits, not a set of flags: 0x30 is the exclamation mark,
    // not stop plus question. So the masked value is compared as a whole.
    switch (nType & 0x00F0) {
    case MB_ICONSTOP: return afx::MessageIcon::Stop;
    case MB_ICONQUESTION: return afx::MessageIcon::Question;
    case MB_ICONEXCLAMATION: return afx::MessageIcon::Exclamation;
    case MB_ICONINFORMATION: return afx::MessageIcon::Information;
    default: return afx::MessageIcon::None;
    }
}

} // namespace

void AfxSetMessageBoxHandler(AfxMessageBoxHandler handler)
{
    afx::seam<AfxMessageBoxHandler>() = std::move(handler);
}

// Without a display the message goes to the trace.
int AfxMessageBox(const char* lpszText, UINT nType)
{
    const AfxMessageBoxRequest request{lpszText, caption(), nType};
    if (afx::seam<AfxMessageBoxHandler>())
        return afx::seam<AfxMessageBoxHandler>()(request);
    if (!afx::showMessageBox(afx::mainWindowLink(), request.text, request.caption, iconOf(nType)))
        AfxTrace("%s: %s\n", request.caption.c_str(), lpszText);
    // Without a handler the answer is IDOK, even when no box could be shown.
    return IDOK;
}

int AfxMessageBox(UINT nIDPrompt, UINT nType)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType);
}

void AfxFormatString1(CString& rString, UINT nIDS, const char* lpsz1)
{
    CString format;
    format.LoadString(nIDS);
    std::string text = format.str();
    // Only the first %1 is replaced; a string without one is passed on unchanged.
    const std::size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, lpsz1);
    rString = CString(text);
}
