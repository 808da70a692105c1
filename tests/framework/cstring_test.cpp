// CString: the operations the programs rely on.
#include <gtest/gtest.h>

#include "cstring.h"

namespace {

// Checks CString's cutting, searching, joining and upper-casing on short values, including a count
// past the end and a null pointer.
TEST(CString, CutsAndSearches)
{
    const CString text("Hello World");
    EXPECT_EQ(text.GetLength(), 11);
    EXPECT_EQ(text.Left(5), "Hello");
    EXPECT_EQ(text.Left(50), "Hello World");
    EXPECT_EQ(text.Find('o'), 4);
    EXPECT_EQ(text.Find('z'), -1);
    // The argument is a set of characters: W at 6 comes before d at 10, though d is listed first.
    EXPECT_EQ(text.FindOneOf("dW"), 6);
    EXPECT_EQ(text.FindOneOf("xyz"), -1);
}

TEST(CString, JoinsAndUppercases)
{
    CString text("abc");
    text += " - ";
    text = text + CString("x.txt");
    EXPECT_EQ(text, "abc - x.txt");
    text.MakeUpper();
    EXPECT_EQ(text, "ABC - X.TXT");
    EXPECT_FALSE(text.IsEmpty());
    text.Empty();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(CString(nullptr), "");
}

} // namespace
