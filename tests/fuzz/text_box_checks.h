// For the text-box fuzz targets: the input read a byte at a time, and the
// checks every step of editing must pass.
#pragma once

#include "base/latin1_text.h"
#include "widgets/text_editor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The input, read a byte at a time; zeros once it is used up.
class Bytes {
public:
    Bytes(const uint8_t* data, std::size_t size) : at(data), end(data + size) {}
    bool empty() const { return at == end; }
    uint8_t next() { return at < end ? *at++ : 0; }
    int signedNext() { return static_cast<int8_t>(next()); }

private:
    const uint8_t* at;
    const uint8_t* end;
};

// The selected characters.
inline std::string selection(const TextEditor& editor)
{
    const int32_t from = std::min(editor.anchor(), editor.caret());
    const int32_t to = std::max(editor.anchor(), editor.caret());
    return std::string(editor.text().c_str() + from, static_cast<std::size_t>(to - from));
}

// Anchor and caret within the text, the length the text's, only printable
// characters, and, when the text has grown past lengthBefore, its width as
// drawn (textWidth) still inside the box with the caret.
inline void checkEditor(const TextEditor& editor, int32_t textWidth, int32_t lengthBefore)
{
    const char* text = editor.text().c_str();
    const int32_t length = editor.length();
    check(length == static_cast<int32_t>(std::strlen(text)));
    check(editor.anchor() >= 0 && editor.anchor() <= length);
    check(editor.caret() >= 0 && editor.caret() <= length);
    for (const char* p = text; *p; ++p)
        check(isPrintableLatin1(static_cast<unsigned char>(*p)));
    if (length > lengthBefore)
        check(editor.inset() + textWidth + 1 <= editor.bounds().w);
}

// A character as the window may deliver one: mostly ASCII and Latin-1,
// sometimes from anywhere in Unicode.
inline int characterFrom(Bytes& in)
{
    const uint8_t kind = in.next();
    if (kind < 0xF0)
        return ' ' + (kind + in.next()) % 224;
    return (in.next() << 12 | in.next() << 4 | (kind & 0x0F)) % 0x110000;
}

// A printable Latin-1 name of up to 39 characters from the input: what the
// box starts with.
inline std::string nameFrom(Bytes& in)
{
    std::string name;
    for (int count = in.next() % 40; count > 0; --count) {
        const int c = ' ' + in.next() % 224;
        name += static_cast<char>(isPrintableLatin1(static_cast<char32_t>(c)) ? c : '?');
    }
    return name;
}

// Up to 63 bytes of any value, as another program may leave them on the
// clipboard.
inline std::string clipboardFrom(Bytes& in)
{
    std::string text;
    for (int count = in.next() % 64; count > 0; --count)
        text += static_cast<char>(in.next());
    return text;
}

} // namespace fuzz
