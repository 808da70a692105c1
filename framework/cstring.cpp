// CString operations; positions are byte indexes, -1 when nothing is found.
#include "cstring.h"

#include <algorithm>
#include <cctype>

namespace {

// Implements joining, cutting, searching and upper-casing on the wrapped std::string, with two
// helpers that convert between int and size_t positions.
int position(std::size_t pos)
{
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

std::size_t clampIndex(int n, std::size_t size)
{
    // max runs before the cast, since a negative int would become a huge size: for a text of 3
    // bytes, -1 gives 0 and 9 gives 3.
    return std::min(static_cast<std::size_t>(std::max(n, 0)), size);
}

} // namespace

CString& CString::operator+=(const CString& other)
{
    m_text += other.m_text;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    return CString(a.m_text + b.m_text);
}

CString CString::Left(int nCount) const
{
    return CString(m_text.substr(0, clampIndex(nCount, m_text.size())));
}

int CString::Find(char ch) const
{
    return position(m_text.find(ch));
}

int CString::FindOneOf(const char* charSet) const
{
    return position(m_text.find_first_of(charSet));
}

void CString::MakeUpper()
{
    // The unsigned char parameter matters: std::toupper is undefined for negative char values
    // other than EOF.
    std::transform(m_text.begin(), m_text.end(), m_text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}
