// Diagnostics that every build of the programs carries: object dumps, trace
// output and assertion reports naming the source file and line.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "trace.h"

class CObject;

class CDumpContext {
public:
    explicit CDumpContext(std::ostream& out) : m_out(&out) {}

    CDumpContext& operator<<(const char* text);
    CDumpContext& operator<<(const std::string& text);
    CDumpContext& operator<<(const void* p);
    CDumpContext& operator<<(long n);
    CDumpContext& operator<<(int n) { return *this << static_cast<long>(n); }
    CDumpContext& operator<<(unsigned n) { return *this << static_cast<long>(n); }
    CDumpContext& operator<<(const CObject* pObject);
    CDumpContext& operator<<(const CObject& object);

private:
    std::ostream* m_out;
};

// Dumps go to the diagnostic output, standard error.
extern CDumpContext afxDump;

// Reports a failed assertion; the program goes on after the report.
void AfxAssertFailedLine(const char* fileName, int line);
void AfxAssertValidObject(const CObject* pObject, const char* fileName, int line);

// Test seam: replaces the report (message box and trace) of a failed assertion.
using AfxAssertReporter = std::function<void(const char* fileName, int line)>;
void AfxSetAssertReporter(AfxAssertReporter reporter);

// Every source file that asserts names itself in THIS_FILE, without extension.
#define ASSERT(f)                                                    \
    do {                                                             \
        if (!(f))                                                    \
            AfxAssertFailedLine(THIS_FILE, __LINE__);                \
    } while (0)
#define ASSERT_VALID(pOb) AfxAssertValidObject((pOb), THIS_FILE, __LINE__)
