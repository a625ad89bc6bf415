// UTF-8 decoding and the Latin-1 character classes.
#include "base/latin1_text.h"

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The sequence's length from its first byte, and the bits that byte holds;
// 0 for a byte no sequence starts with.
int sequenceLength(unsigned char first, char32_t& bits)
{
    if (first < 0x80) {
        bits = first;
        return 1;
    }
    if ((first & 0xE0) == 0xC0) {
        bits = first & 0x1F;
        return 2;
    }
    if ((first & 0xF0) == 0xE0) {
        bits = first & 0x0F;
        return 3;
    }
    if ((first & 0xF8) == 0xF0) {
        bits = first & 0x07;
        return 4;
    }
    return 0;
}

} // namespace

// p must lie before end, since the first byte is read unchecked. A failure moves p on by one byte
// only, so decoding resumes at the next: E2 82 at the end of the text gives two replacement
// characters.
char32_t nextUtf8Character(const char*& p, const char* end)
{
    static const char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t c = 0;
    const int length = sequenceLength(static_cast<unsigned char>(*p), c);
    if (length == 0 || end - p < length) {
        ++p;
        return replacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(p[i]);
        if (!isContinuation(byte)) {
            ++p;
            return replacementCharacter;
        }
        // For C3 A9 the first byte leaves 3, and 3 * 64 + 0x29 makes 0xE9.
        c = (c << 6) | (byte & 0x3F);
    }
    // Turns away values written with more bytes than they need, such as C0 80 for 0, values past
    // the Unicode range, and surrogates.
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++p;
        return replacementCharacter;
    }
    p += length;
    return c;
}

bool isControlCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isPrintableLatin1(char32_t c)
{
    return c <= 0xFF && !isControlCharacter(c);
}

std::string latin1ToUtf8(const char* latin1)
{
    std::string utf8;
    for (const char* p = latin1; p && *p; ++p) {
        // char may be signed, so the byte is made unsigned before it is compared and shifted.
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // E9 becomes C3 A9: its top two bits, then its low six.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}
