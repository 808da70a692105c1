// Dumps, trace output and assertion reports.
#include "diagnostics.h"

#include <iostream>

#include "msgbox.h"
#include "object.h"
#include "seam.h"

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

void AfxSetAssertReporter(AfxAssertReporter reporter)
{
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

void AfxAssertValidObject(const CObject* pObject, const char* fileName, int line)
{
    if (pObject == nullptr) {
        AfxAssertFailedLine(fileName, line);
        return;
    }
    pObject->AssertValid();
}
