// Fuzz target: the text box's editing fed with random sequences of typed
// characters, editing keys with and without Ctrl, Shift and the Windows
// key, held keys and passing time (the key repeat), mouse presses, drags and
// double clicks, and clipboard texts of any bytes. The input first sets up
// the box: the font's measures (any glyph may be missing), its spacing, the
// box's width and inset and the name it starts with; the rest is the
// sequence. After every step:
//   - anchor and caret lie within the text, and the length is the text's;
//   - the text holds printable characters only (what the keyboard delivers
//     is printable, and pastes drop the rest);
//   - whenever the text has grown, it still fits the box as it is drawn,
//     caret included: inset + width + 1 <= box width;
//   - a copy puts exactly the selection on the clipboard, a cut also takes
//     it out of the text, and a mouse position maps to an index within it.
// A crash, a leak or a failed check ends the run.
#include "widgets/text_editor.h"

#include "base/kt_events.h"
#include "tests/fuzz/text_box_checks.h"

#include <array>
#include <cstring>
#include <string>

namespace {

using fuzz::Bytes;
using fuzz::check;

// A font as the box sees it, the held keys, the clock and the clipboard.
class FuzzHost : public TextEditorHost {
public:
    explicit FuzzHost(Bytes& in)
    {
        fontPresent = (in.next() & 7) != 0;
        fontSpacing = in.signedNext() % 6;  // garbage fonts may space glyphs closer than nothing
        spaceWidth = in.next() % 16;
        // Printable characters share 16 widths; 0 is a character without a glyph.
        for (int32_t& width : widths)
            width = in.next() % 24;
        refusedChar = static_cast<char>(in.next());  // the dialog's say: one character it refuses
    }

    bool hasFont() const override { return fontPresent; }
    int32_t charWidth(char c) const override
    {
        if (c == ' ')
            return spaceWidth;
        const auto code = static_cast<unsigned char>(c);
        return code > ' ' && isPrintableLatin1(code) ? widths[code % widths.size()] : 0;
    }
    // As the game's fonts measure a line: spacing after every drawn glyph; a
    // space without width takes none.
    int32_t textWidth(const KtString& text) const override
    {
        int32_t width = 0;
        for (const char* p = text.c_str(); *p; ++p)
            if (charWidth(*p) > 0)
                width += charWidth(*p) + fontSpacing;
        return width;
    }
    int32_t spacing() const override { return fontSpacing; }
    bool acceptChar(int ch) override { return static_cast<char>(ch) != refusedChar; }
    void refuse() override { ++refusals; }
    bool copyToClipboard(const char* text) override
    {
        clipboard = text;
        return true;
    }
    std::size_t pasteFromClipboard(char* buffer, std::size_t capacity) override
    {
        const std::size_t length = std::min(std::strlen(clipboard.c_str()), capacity - 1);
        std::memcpy(buffer, clipboard.data(), length);
        buffer[length] = '\0';
        return length;
    }
    bool isKeyDown(int code) const override { return code >= 0 && code < int(held.size()) && held[code]; }
    uint32_t tickCount() const override { return now; }

    std::array<bool, 128> held{};
    uint32_t now = 1;
    std::string clipboard;
    int refusals = 0;

private:
    bool fontPresent = true;
    int32_t fontSpacing = 0;
    int32_t spaceWidth = 0;
    std::array<int32_t, 16> widths{};
    char refusedChar = 0;
};

// The keys the box acts on, and a few it passes down.
constexpr int keys[] = {KeyBackspace, KeyDelete, KeyLeft,  KeyRight,  KeyUp,    KeyDown, KeyHome,
                        KeyEnd,       KeyTab,    KeyA,     KeyA + 2,  KeyA + 21, KeyA + 23, KeyEnter,
                        KeyEscape,    KeyShift,  KeyCtrl,  KeyWindows, Key0,    KeySpace};
constexpr int modifiers[] = {KeyCtrl, KeyShift, KeyWindows, KeyBackspace, KeyDelete, KeyLeft, KeyRight};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    FuzzHost host(in);
    const KtRect bounds(100 + in.next(), 200, 8 + in.next() * 2, 23);
    const int32_t inset = in.next() % 16;
    // The name the box starts with: the last one entered, printable.
    TextEditor editor(host, bounds, inset, KtString::fromText(fuzz::nameFrom(in).c_str()));
    fuzz::checkEditor(editor, host.textWidth(editor.text()), editor.length());

    while (!in.empty()) {
        const int32_t lengthBefore = editor.length();
        const uint8_t step = in.next();
        // A mouse step's x: from a little left of the box to well past it.
        auto nextX = [&] { return bounds.x - 20 + in.next() * 2; };
        switch (step % 14) {
        case 0:
        case 1:
            editor.typeChar(fuzz::characterFrom(in));
            break;
        case 2:
        case 3:
            editor.keyDown(keys[in.next() % std::size(keys)]);
            break;
        case 4:
            editor.keyUp();
            break;
        case 5: {
            const int key = modifiers[in.next() % std::size(modifiers)];
            host.held[key] = !host.held[key];
            break;
        }
        case 6:
            editor.mouseDown(nextX(), bounds.y + (step & 0x80 ? bounds.h + 5 : bounds.h / 2));
            break;
        case 7: {
            const int x = nextX(), y = bounds.y + (step & 0x80 ? -10 : 10);
            const bool taken = editor.dragging() || bounds.contains(x, y);
            check(editor.mouseMove(x, y) == taken);
            break;
        }
        case 8:
            editor.mouseUp();
            break;
        case 9:
            editor.mouseDoubleClick(nextX(), bounds.y + (step & 0x80 ? -5 : 5));
            break;
        case 10:
            // Time passes by up to a second; the repeat of a held key.
            host.now += in.next() * 4u;
            editor.frame();
            break;
        case 11:
            host.clipboard = fuzz::clipboardFrom(in);
            break;
        case 12: {
            const std::string selected = fuzz::selection(editor);
            const std::string text = editor.text().c_str();
            const int32_t start = std::min(editor.anchor(), editor.caret());
            const std::string clipboardBefore = host.clipboard;
            if (step & 0x80) {
                editor.cut();
                check(host.clipboard == (selected.empty() ? clipboardBefore : latin1ToUtf8(selected.c_str())));
                if (!selected.empty())
                    check(editor.text().c_str() == text.substr(0, start) + text.substr(start + selected.size()));
            } else {
                editor.copy();
                check(host.clipboard == (selected.empty() ? clipboardBefore : latin1ToUtf8(selected.c_str())));
                check(editor.text().c_str() == text);
            }
            break;
        }
        case 13: {
            const int32_t index = editor.hitIndex(nextX());
            check(index >= 0 && index <= editor.length());
            editor.paste();
            break;
        }
        }
        fuzz::checkEditor(editor, host.textWidth(editor.text()), lengthBefore);
    }
    return 0;
}
