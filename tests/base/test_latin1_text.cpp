// Latin-1 and UTF-8: decoding one character at a time, malformed input
// decoded as the replacement character one byte at a time, the character
// classes and Latin-1 text turned into UTF-8.
#include "base/latin1_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns whole strings into character lists by calling nextUtf8Character until the end, and
// compares them with what well-formed, malformed and converted Latin-1 text must give. The call
// itself moves the pointer on, so the loop ends only because each call uses up at least one byte,
// even a malformed one.
std::vector<char32_t> decoded(const std::string& text)
{
    std::vector<char32_t> characters;
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); p < end;)
        characters.push_back(nextUtf8Character(p, end));
    return characters;
}

TEST(Utf8Decoding, GivesEachCharacterAndMalformedBytesOneByOne)
{
    constexpr char32_t bad = replacementCharacter;
    struct Case {
        const char* what;
        std::string text;
        std::vector<char32_t> characters;
    };
    // A bad sequence costs one byte at a time, so good text right after it survives. In E2 41 the
    // first byte announces three bytes, but 41 cannot continue it: E2 becomes one replacement
    // character and 41 is still read as A.
    const Case cases[] = {
        {"ASCII", "Zo", {'Z', 'o'}},
        {"two bytes", "\xC3\xAB\xC3\x85", {0xEB, 0xC5}},
        {"three and four bytes", "\xE2\x82\xAC\xF0\x9F\x98\x80", {0x20AC, 0x1F600}},
        {"a lone Latin-1 byte", "a\xE9z", {'a', bad, 'z'}},
        {"a stray continuation byte", "\x80z", {bad, 'z'}},
        {"a sequence cut by the end", "a\xE2\x82", {'a', bad, bad}},
        {"a sequence cut by a new one", "\xE2\x41", {bad, 'A'}},
        {"an overlong form", "\xC0\xAF", {bad, bad}},
        {"a surrogate", "\xED\xA0\x80", {bad, bad, bad}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
        {"bytes no sequence starts with", "\xFE\xFF", {bad, bad}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decoded(c.text), c.characters) << c.what;
}

TEST(Latin1Text, TellsControlsAndKeepableCharactersApart)
{
    for (char32_t c : {U'\0', U'\t', U'\x1F', U'\x7F', U'\x80', U'\x9F'}) {
        EXPECT_TRUE(isControlCharacter(c)) << c;
        EXPECT_FALSE(isPrintableLatin1(c)) << c;
    }
    for (char32_t c : {U' ', U'~', U'\xA0', U'\xEB', U'\xFF'}) {
        EXPECT_FALSE(isControlCharacter(c)) << c;
        EXPECT_TRUE(isPrintableLatin1(c)) << c;
    }
    // Outside Latin-1 a character can be neither, so one test is not the opposite of the other.
    EXPECT_FALSE(isControlCharacter(0x20AC));
    EXPECT_FALSE(isPrintableLatin1(0x20AC));
    EXPECT_FALSE(isPrintableLatin1(0x100));
}

TEST(Latin1Text, BecomesUtf8AndDecodesBack)
{
    EXPECT_EQ(latin1ToUtf8("Zo\xEB \xC5ngstr\xF6m"), "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m");
    EXPECT_EQ(latin1ToUtf8(nullptr), "");
    std::string every;
    // Starts at 1 because a zero byte would end the C string; that leaves 255 characters, with
    // character c at index c - 1.
    for (int c = 1; c < 256; ++c)
        every += static_cast<char>(c);
    const std::vector<char32_t> back = decoded(latin1ToUtf8(every.c_str()));
    // Stops the test on a wrong size, before the loop below indexes the list.
    ASSERT_EQ(back.size(), 255u);
    for (int c = 1; c < 256; ++c)
        EXPECT_EQ(back[static_cast<std::size_t>(c - 1)], static_cast<char32_t>(c));
}

} // namespace
