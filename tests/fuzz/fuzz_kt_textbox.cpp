// Fuzz target: the text box layer itself, as the name entry uses it, in a
// window of SDL's offscreen driver with the game's main font. Random
// characters, key presses and releases (Ctrl, Shift and the Windows key
// held or not), mouse presses, moves, releases and double clicks inside
// and outside the box, clipboard texts of any bytes and drawing reach it
// through the layer stack, with a dialog below it that takes whatever is
// passed down. After every step the checks of text_box_checks.h hold with
// the font's own measures; the clipboard holds the selection after Ctrl+C;
// typing and presses reach the layer below exactly when the box does not
// take them; a double click inside selects everything. The key repeat is
// left to fuzz_text_editor, whose clock the input drives.
//
// Needs UMBERGRID_RESOURCES: the folder of the game's Resources. Run it with
// -detect_leaks=0: Mesa keeps memory from every frame it draws, so libFuzzer's
// leak check after each input would scan the whole heap every time; leaks
// are still found when the run ends, by LeakSanitizer's own check.
#include "display/display.h"
#include "base/kt_events.h"
#include "media/kt_font.h"
#include "platform/platform.h"
#include "tests/fuzz/text_box_checks.h"
#include "widgets/kt_textbox.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using fuzz::check;

// The dialog under the box: counts what the box passes down to it, and
// draws it as the name entry does.
class DialogBelow : public KtEvents {
public:
    void onDraw() override
    {
        if (box)
            box->draw();
    }
    void onChar(int) override { ++passed; }
    void onKeyDown(int) override { ++passed; }
    void onMouseDown(int, int, int) override { ++passed; }
    void onMouseMove(int, int) override { ++passed; }
    void onMouseDoubleClick(int, int, int) override { ++passed; }

    const KtTextbox* box = nullptr;
    int passed = 0;
};

// The keys the box acts on, a few it passes down, and the modifiers.
constexpr int keys[] = {KeyBackspace, KeyDelete, KeyLeft,  KeyRight, KeyUp,    KeyDown,  KeyHome,
                        KeyEnd,       KeyTab,    KeyA,     KeyA + 2, KeyA + 21, KeyA + 23, KeyEnter,
                        KeyEscape,    KeyShift,  KeyCtrl,  KeyWindows, Key0,   KeySpace};

// Loaded once, after the window: its glyphs become textures.
const KtFont& mainFont()
{
    static KtFont* font = [] {
        auto* loaded = new KtFont;
        const std::string file = std::string(std::getenv("UMBERGRID_RESOURCES")) + "/font_main.fnt";
        check(loaded->load(KtString::fromText(file.c_str())));
        return loaded;
    }();
    return *font;
}

std::string clipboardText()
{
    char buffer[TextEditor::maxPasteBytes + 1];
    const std::size_t length = platformClipboardText(buffer, sizeof buffer);
    return std::string(buffer, length);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!std::getenv("UMBERGRID_RESOURCES")) {
        std::fputs("fuzz_kt_textbox: UMBERGRID_RESOURCES must name the game's Resources folder\n", stderr);
        std::exit(1);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    createWindow(KtString("Umbergrid"), 800, 600, 32, 15);
    check(platformHasGlContext());
    mainFont();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    DialogBelow dialog;
    // The name entry's box, moved and narrowed by the input.
    const KtRect bounds(185 - in.next() % 100, 312, 433 - in.next(), 23);
    KtTextbox box(&mainFont(), KtColour(0xFFE46730), KtColour(0x80808080),
                  KtString::fromText(fuzz::nameFrom(in).c_str()), bounds);
    const TextEditor& editor = box.core->editor;
    check(topLayer() == box.core.get());
    dialog.box = &box;
    const uint8_t options = in.next();
    if (options & 1)
        box.selectAll();
    fuzz::checkEditor(editor, mainFont().textWidth(editor.text()), editor.length());

    while (!in.empty()) {
        const int32_t lengthBefore = editor.length();
        const int passedBefore = dialog.passed;
        const uint8_t step = in.next();
        const int x = bounds.x - 20 + in.next() * 2;
        const int y = bounds.y + (step & 0x80 ? bounds.h + 4 : bounds.h / 2);
        const bool inside = bounds.contains(x, y);
        switch (step % 10) {
        case 0:
        case 1: {
            const bool focused = editor.focused();
            sendChar(fuzz::characterFrom(in));
            check(focused == (dialog.passed == passedBefore));
            break;
        }
        case 2:
        case 3:
            sendKeyDown(keys[in.next() % std::size(keys)]);
            break;
        case 4:
            sendKeyUp(keys[in.next() % std::size(keys)]);
            break;
        case 5:
            sendMouseDown(x, y, 1 + step % 3);
            check(inside == (dialog.passed == passedBefore));
            break;
        case 6: {
            const bool dragging = editor.dragging();
            sendMouseMove(x, y);
            check((inside || dragging) == (dialog.passed == passedBefore));
            break;
        }
        case 7:
            sendMouseUp(x, y, 1 + step % 3);
            break;
        case 8:
            topLayer()->onMouseDoubleClick(x, y, 1);
            check(inside == (editor.focused() && editor.anchor() == 0 && editor.caret() == editor.length()));
            break;
        case 9:
            if (step & 0x40) {
                platformSetClipboardText(fuzz::clipboardFrom(in).c_str());
            } else {
                const std::string selected = fuzz::selection(editor);
                if (editor.focused() && isKeyDown(KeyCtrl) && !selected.empty()) {
                    sendKeyDown(KeyA + 2);
                    check(clipboardText() == latin1ToUtf8(selected.c_str()));
                    sendKeyUp(KeyA + 2);
                }
            }
            break;
        }
        fuzz::checkEditor(editor, mainFont().textWidth(editor.text()), lengthBefore);
    }
    // Half the inputs end with a frame drawn and presented, in the state the
    // steps left.
    if (options & 2)
        redraw();
    // Leaving, the box and the dialog are the last layers: the keys and
    // buttons still held are forgotten with them.
    return 0;
}
