// File dialogs, or the test's answers in their place.
#include "filedialog.h"

#include "cstring.h"
#include "mainwnd.h"
#include "qt/filechooser.h"
#include "seam.h"
#include "stdres.h"

// Both dialog functions end in AfxRunFileDialog, which asks the installed handler if there is one
// and shows the real dialog otherwise. Installing an empty handler brings the dialog back.
void AfxSetFileDialogHandler(AfxFileDialogHandler handler)
{
    afx::seam<AfxFileDialogHandler>() = std::move(handler);
}

std::optional<std::string> AfxRunFileDialog(const AfxFileDialogRequest& request)
{
    if (afx::seam<AfxFileDialogHandler>())
        return afx::seam<AfxFileDialogHandler>()(request);
    return afx::chooseFile(afx::mainWindowLink(), request.open, request.title, request.fileName, request.filter);
}

std::optional<std::string> AfxRunStdFileDialog(bool open, const std::string& fileName)
{
    CString title;
    CString filter;
    // Only the title depends on open; the filter is the same for both dialogs.
    title.LoadString(open ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE);
    filter.LoadString(AFX_IDS_ALLFILTER);
    return AfxRunFileDialog({open, title.str(), fileName, filter.str()});
}
