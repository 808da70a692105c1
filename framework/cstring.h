// CString: a text value of bytes, as the programs pass titles, paths and
// drawn texts around.
#pragma once

#include <string>

#include "types.h"

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text != nullptr ? text : "") {}
    CString(std::string text) : m_text(std::move(text)) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty() ? TRUE : FALSE; }
    void Empty() { m_text.clear(); }

    operator const char*() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    CString& operator+=(const CString& other);
    friend CString operator+(const CString& a, const CString& b);
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == b; }

    CString Left(int nCount) const;
    int Find(char ch) const;
    int FindOneOf(const char* charSet) const;
    void MakeUpper();

    // Loads the string of that id from the string table; FALSE if it has none.
    BOOL LoadString(UINT nID);

private:
    std::string m_text;
};
