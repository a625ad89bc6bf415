// KtString: formatting, copies and assignment.
#include "base/kt_string.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

// Checks how KtString formats, copies and assigns, looking at pointers as well as contents. A
// string without text has a null text(), which c_str() turns into an empty string, and copying
// keeps that state.
TEST(KtString, FormatsIntoAnExactCopy)
{
    KtString clock("%02d:%02d:%02d", 1, 2, 3);
    EXPECT_STREQ(clock.text(), "01:02:03");
    EXPECT_EQ(clock.length(), 8);
    EXPECT_EQ(std::strlen(clock.text()) + 1, 9u);

    KtString file("splash.png");
    EXPECT_STREQ(file.text(), "splash.png");
    EXPECT_EQ(KtString(static_cast<const char*>(nullptr)).text(), nullptr);
}

TEST(KtString, EmptyStringsStayNullThroughCopies)
{
    KtString empty;
    KtString copy(empty);
    EXPECT_EQ(copy.text(), nullptr);
    EXPECT_EQ(copy.length(), 0);
    EXPECT_STREQ(copy.c_str(), "");
    copy = static_cast<const char*>(nullptr);
    EXPECT_EQ(copy.text(), nullptr);
}

TEST(KtString, CopiesNeverShareText)
{
    KtString a("abc");
    KtString b(a);
    KtString c;
    c = a;
    // Compares the addresses, not the characters: each string must own a buffer of its own.
    EXPECT_NE(a.text(), b.text());
    EXPECT_NE(a.text(), c.text());
    a = "xyz";
    EXPECT_STREQ(b.text(), "abc");
    EXPECT_STREQ(c.text(), "abc");
}

TEST(KtString, SelfAssignmentKeepsTheText)
{
    KtString s("name");
    KtString& alias = s;
    s = alias;
    EXPECT_STREQ(s.text(), "name");
    // The source is the string's own buffer, so freeing the old text before copying would read
    // freed memory.
    s = s.text();
    EXPECT_STREQ(s.text(), "name");
}

TEST(KtString, TypedTextIsNeverAFormat)
{
    // As a format, %s and %n would look for arguments that are not there.
    KtString typed = KtString::fromText("100% %s%n");
    EXPECT_STREQ(typed.text(), "100% %s%n");
}
