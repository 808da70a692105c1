// Dumps and assertion reports; what takes an object lives with CObject.
#include "diagnostics.h"

#include <iostream>

#include "msgbox.h"
#include "seam.h"

// Writes text, pointers and numbers to a dump's stream, and reports failed assertions either to an
// installed reporter or by trace and message box. Each operator<< returns its context so that
// calls chain.
CDumpContext afxDump(std::cerr);

CDumpContext& CDumpContext::operator<<(const char* text)
{
    *m_out << (text != nullptr ? text : "(null)");
    return *this;
}

CDumpContext& CDumpContext::operator<<(const std::string& text)
{
    *m_out << text;
    return *this;
}

CDumpContext& CDumpContext::operator<<(const void* p)
{
    *m_out << p;
    return *this;
}

CDumpContext& CDumpContext::operator<<(long n)
{
    *m_out << n;
    return *this;
}

void AfxSetAssertReporter(AfxAssertReporter reporter)
{
    // An empty function brings back the default report, since AfxAssertFailedLine tests the slot
    // before calling it.
    afx::seam<AfxAssertReporter>() = std::move(reporter);
}

void AfxAssertFailedLine(const char* fileName, int line)
{
    if (afx::seam<AfxAssertReporter>()) {
        afx::seam<AfxAssertReporter>()(fileName, line);
        return;
    }
    AfxTrace("Assertion failed: File %s, Line %d\n", fileName, line);
    const std::string text =
        "Assertion Failed: File " + std::string(fileName) + ", Line " + std::to_string(line);
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP);
}
