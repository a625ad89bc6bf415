// Text editing without a display: key and mouse sequences played on an
// editor whose box, font, clipboard, held keys and clock are stand-ins, and
// the text, anchor, caret and alert sounds they leave.
#include "widgets/text_editor.h"

#include "base/kt_events.h"
#include "base/latin1_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>

namespace {

// A box 40 pixels wide at (100, 50) with the text inset 2: six ordinary
// letters fit (each 5 wide, spacing 1), 'M' is 7 wide, 'W' 11, '~' has no
// glyph.
class StandInBox : public TextEditorHost {
public:
    bool spacesTakeNoRoom = false; // a space glyph in a font whose spaces measure 0
    bool clipboardWorks = true;
    std::string clipboard = "untouched";
    std::set<int> held;
    uint32_t now = 5000;
    int beeps = 0;

    bool hasFont() const override { return true; }
    // '~' measures 0, the sign of a missing glyph, and a Latin-1 letter such as 0xEB falls through
    // to the ordinary width of 5.
    int32_t charWidth(char c) const override
    {
        if (c == '~')
            return 0;
        if (c == ' ')
            return 4;
        if (c == 'M')
            return 7;
        return c == 'W' ? 11 : 5;
    }
    // Each drawn character adds its width and one spacing, the last one too, and characters
    // without a glyph add nothing. "abcdef" gives 6 * (5 + 1) = 36, exactly the 40 pixels of the
    // box less the inset of 2 on both sides. "abcde" with an M gives 30 + 8 = 38, which is why
    // that case expects a refusal.
    int32_t textWidth(const KtString& text) const override
    {
        int32_t width = 0;
        for (const char* p = text.c_str(); *p; ++p) {
            // Only the measured text changes here: charWidth(' ') still answers 4, so the two
            // measures disagree about a space, as they must for the "nospace" case to mean
            // something.
            if (*p == ' ' && spacesTakeNoRoom)
                continue;
            if (charWidth(*p) > 0)
                width += charWidth(*p) + spacing();
        }
        return width;
    }
    int32_t spacing() const override { return 1; }
    // Every character passes here, so the beeps counted in refuse() come from the editor's own
    // checks and not from the host.
    bool acceptChar(int) override { return true; }
    void refuse() override { ++beeps; }
    // A failing copy leaves the old clipboard text in place, so a case can tell from "untouched"
    // that nothing was written.
    bool copyToClipboard(const char* text) override
    {
        if (!clipboardWorks)
            return false;
        clipboard = text;
        return true;
    }
    // Cuts the text to capacity - 1 bytes to leave room for the terminator, and returns the length
    // without it. The capacity must be at least 1.
    std::size_t pasteFromClipboard(char* buffer, std::size_t capacity) override
    {
        std::size_t length = clipboard.copy(buffer, capacity - 1);
        buffer[length] = '\0';
        return length;
    }
    bool isKeyDown(int code) const override { return held.count(code) != 0; }
    // Time stands still until a test moves now, so the repeat delays can be checked to the
    // millisecond.
    uint32_t tickCount() const override { return now; }
};

// The box covers x from 100 to 139 and y from 50 to 69, and its text starts at x = 102. The clicks
// at 139 and 140 in the table test the last column inside and the first one outside.
const KtRect boxBounds(100, 50, 40, 20);
constexpr int32_t boxInset = 2;
constexpr int insideY = 60;

int keyNamed(const std::string& name)
{
    // The codes of the letters follow each other from KeyA, so C is 2 further, V 21 and X 23.
    static const struct { const char* name; int code; } keys[] = {
        {"BS", KeyBackspace}, {"Del", KeyDelete}, {"Home", KeyHome}, {"End", KeyEnd},
        {"Left", KeyLeft}, {"Right", KeyRight}, {"Up", KeyUp}, {"Down", KeyDown},
        {"Tab", KeyTab}, {"Enter", KeyEnter}, {"A", KeyA}, {"C", KeyA + 2},
        {"V", KeyA + 21}, {"X", KeyA + 23},
    };
    for (const auto& key : keys)
        if (name == key.name)
            return key.code;
    // This failure doesn't stop the test: the script plays on with code 0, but a mistyped key name
    // can't pass unnoticed.
    ADD_FAILURE() << "no key named " << name;
    return 0;
}

// Plays a script on the editor and counts the inputs it passed on.
// Characters outside braces (UTF-8) are typed. In braces: a key name, with "S-"
// for Shift or "^" for Ctrl held; sel (select all, as the dialog opens);
// +W and -W (the Windows key goes down, up); clip=text (the clipboard's
// text); nocopy (copying fails); nospace (spaces take no room as drawn);
// click=x (press and release at x); press=x, drag=x (moved at x above the
// box), release.
int play(TextEditor& editor, StandInBox& box, const std::string& script)
{
    int passedOn = 0;
    // The editor's handlers return true when they took the input, so each false counts as one
    // input passed on.
    auto taken = [&](bool wasTaken) { passedOn += wasTaken ? 0 : 1; };
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '{') {
            // Typed as the window hands characters over: one Unicode
            // character at a time.
            const char* p = script.c_str() + i;
            const char32_t c = nextUtf8Character(p, script.c_str() + script.size());
            // The decoder has moved p past the whole character, and i must end on its last byte
            // because the loop adds one. For a two-byte letter at index 2, p stands at 4, i
            // becomes 3 and the next round starts at 4.
            i = static_cast<std::size_t>(p - script.c_str()) - 1;
            taken(editor.typeChar(static_cast<int>(c)));
            continue;
        }
        // Each '{' needs its '}', and the first '}' ends the token, so a clipboard text in a
        // script can't contain one.
        std::size_t close = script.find('}', i);
        std::string token = script.substr(i + 1, close - i - 1);
        i = close;
        // Without a '=' find gives npos, which plus 1 wraps to 0, and value is the whole token.
        // Only the branches whose token has a '=' read it.
        std::string value = token.substr(token.find('=') + 1);
        if (token == "sel") {
            editor.selectAll();
        } else if (token == "+W") {
            box.held.insert(KeyWindows);
        } else if (token == "-W") {
            box.held.erase(KeyWindows);
        } else if (token.rfind("clip=", 0) == 0) {
            box.clipboard = value;
        } else if (token == "nocopy") {
            box.clipboardWorks = false;
        } else if (token == "nospace") {
            box.spacesTakeNoRoom = true;
        } else if (token.rfind("click=", 0) == 0) {
            // Only the press can count as passed on; the release reports nothing.
            taken(editor.mouseDown(std::stoi(value), insideY));
            editor.mouseUp();
        } else if (token.rfind("press=", 0) == 0) {
            taken(editor.mouseDown(std::stoi(value), insideY));
        } else if (token.rfind("drag=", 0) == 0) {
            // y = 0 lies above the box, whose top is at 50, so a drag that still selects shows
            // that a held press follows the mouse outside the box.
            taken(editor.mouseMove(std::stoi(value), 0));
        } else if (token == "release") {
            editor.mouseUp();
        } else {
            int modifier = 0;
            if (token.rfind("S-", 0) == 0)
                modifier = KeyShift, token = token.substr(2);
            else if (token[0] == '^')
                modifier = KeyCtrl, token = token.substr(1);
            // The modifier must be held before keyDown, since the editor asks the host for held
            // keys while it handles the key. It gets no keyDown of its own and so doesn't add to
            // the count.
            if (modifier)
                box.held.insert(modifier);
            taken(editor.keyDown(keyNamed(token)));
            editor.keyUp();
            // Without a modifier this erases code 0, which no script puts into the set.
            box.held.erase(modifier);
        }
    }
    return passedOn;
}

// One script with the state it must leave. The initial and final text are in the one-byte Latin-1
// form, while script and clipboard hold UTF-8.
struct EditCase {
    const char* name;
    const char* initial;
    const char* script;
    const char* text;
    // Anchor and caret are positions between characters, 0 before the first. Equal values mean no
    // selection, and the caret may stand before the anchor: {sel}{End}{Left}{S-Up} on "abcdef"
    // leaves anchor 5 and caret 0.
    int32_t anchor;
    int32_t caret;
    int beeps;
    int passedOn;
    const char* clipboard;
};

// Most scripts begin with {sel}, which gives the focus; the cases without it test a box that
// starts unfocused or gains the focus by Tab or a click. In the first Shift+Left case three Rights
// put the caret at 3, Shift+Right moves it to 4, and Shift+Left takes it to 2, skipping the
// anchor. Literals such as "a\xE2\x82\xAC" "b" are split because a hex escape would otherwise
// swallow the b.
const EditCase editCases[] = {
    {"the first letter replaces the whole name", "Alice", "{sel}B", "B", 1, 1, 0, 0, "untouched"},
    {"a full box refuses and keeps its text", "abcdef", "{sel}{End}g", "abcdef", 6, 6, 1, 0, "untouched"},
    {"a full box makes room by the selection", "abcdef", "{sel}{End}{S-Left}g", "abcdeg", 6, 6, 0, 0, "untouched"},
    {"the width counts the new character as drawn, caret included", "abcde", "{sel}{End}M", "abcde", 5, 5, 1, 0,
     "untouched"},
    {"a selection stays deleted when the letter still does not fit", "abcdef", "{sel}{End}{S-Left}W", "abcde", 5,
     5, 1, 0, "untouched"},
    {"Backspace at 0 and Delete at the end do nothing", "abc", "{sel}{Home}{BS}{End}{Del}", "abc", 3, 3, 0, 0,
     "untouched"},
    {"Backspace and Delete take a character or the selection", "abcd", "{sel}{End}{BS}{Home}{Del}{S-Right}{BS}",
     "c", 0, 0, 0, 0, "untouched"},
    {"Shift+Left from anchor 3, caret 4 jumps over the anchor", "abcdef",
     "{sel}{Home}{Right}{Right}{Right}{S-Right}{S-Left}", "abcdef", 3, 2, 0, 0, "untouched"},
    {"Shift+Left from anchor 0, caret 1 stops at 0", "abcdef", "{sel}{Home}{S-Right}{S-Left}", "abcdef", 0, 0, 0, 0,
     "untouched"},
    {"Shift+Right from anchor 3, caret 2 jumps over the anchor", "abcdef",
     "{sel}{Home}{Right}{Right}{Right}{S-Left}{S-Right}", "abcdef", 3, 4, 0, 0, "untouched"},
    {"Shift+Right before the last character stops at the end", "abcdef", "{sel}{End}{S-Left}{S-Right}", "abcdef", 6,
     6, 0, 0, "untouched"},
    {"Left and Right collapse a selection to its ends", "abc", "{sel}{Left}{Right}{Right}{S-Left}{S-Left}{Right}",
     "abc", 2, 2, 0, 0, "untouched"},
    {"Up and Down with Shift extend from the anchor", "abcdef", "{sel}{Home}{Right}{Right}{S-Down}", "abcdef", 2, 6,
     0, 0, "untouched"},
    {"Up with Shift selects back to the start", "abcdef", "{sel}{End}{Left}{S-Up}", "abcdef", 5, 0, 0, 0,
     "untouched"},
    {"Up and Down alone go to the ends", "abcdef", "{sel}{Down}{Left}{Up}", "abcdef", 0, 0, 0, 0, "untouched"},
    {"pasting a tab and letters inserts the letters", "", "{sel}{clip=x\ty}{^V}", "xy", 2, 2, 0, 0, "x\ty"},
    {"Latin-1 letters are typed in their one-byte form", "", "{sel}Zo\xC3\xAB \xC3\x85", "Zo\xEB \xC5", 5, 5, 0,
     0, "untouched"},
    {"characters outside Latin-1 are refused with the beep", "ab", "{sel}{End}\xE2\x82\xAC\xC5\xBE",
     "ab", 2, 2, 2, 0, "untouched"},
    {"pasting UTF-8 keeps the Latin-1 letters, controls left out", "", "{sel}{clip=Zo\xC3\xAB\t\xC3\x85\x01}{^V}",
     "Zo\xEB\xC5", 4, 4, 0, 0, "Zo\xC3\xAB\t\xC3\x85\x01"},
    {"pasting stops with the beep at a character outside Latin-1", "", "{sel}{clip=a\xE2\x82\xAC" "b}{^V}", "a", 1,
     1, 1, 0, "a\xE2\x82\xAC" "b"},
    {"pasting stops with the beep at a malformed sequence", "", "{sel}{clip=a\xe9" "b}{^V}", "a", 1, 1, 1, 0,
     "a\xe9" "b"},
    {"copying hands the clipboard UTF-8", "Zo\xEB", "{sel}{^C}", "Zo\xEB", 0, 3, 0, 0, "Zo\xC3\xAB"},
    {"pasting a text too wide inserts what fits and beeps once", "", "{sel}{clip=abcdefgh}{^V}", "abcdef", 6, 6, 1,
     0, "abcdefgh"},
    {"Ctrl+C without a selection leaves the clipboard alone", "abc", "{sel}{End}{^C}", "abc", 3, 3, 0, 0,
     "untouched"},
    {"Ctrl+C copies the selection", "abc", "{sel}{Home}{S-Right}{S-Right}{^C}", "abc", 0, 2, 0, 0, "ab"},
    {"Ctrl+X copies, then deletes", "abc", "{sel}{Home}{S-Right}{^X}", "bc", 0, 0, 0, 0, "a"},
    {"Ctrl+X whose copy fails deletes nothing", "abc", "{nocopy}{sel}{^X}", "abc", 0, 3, 0, 0, "untouched"},
    {"Ctrl+A selects all; A, C, V, X alone go down", "abc", "{sel}{End}{^A}{A}{C}{V}{X}", "abc", 0, 3, 0, 4,
     "untouched"},
    {"with the Windows key held typing inserts nothing, silently", "abc", "{sel}{End}{+W}xy{-W}z", "abcz", 4, 4, 0,
     0, "untouched"},
    {"a character without a glyph is refused", "abc", "{sel}{End}~", "abc", 3, 3, 1, 0, "untouched"},
    {"spaces are typed where they take room", "ab", "{sel}{End} c", "ab c", 4, 4, 0, 0, "untouched"},
    {"spaces that take no room as drawn are refused", "abc", "{nospace}{sel}{End}   ", "abc", 3, 3, 3, 0,
     "untouched"},
    {"an unfocused box passes keys and characters down", "abc", "{Left}x{BS}", "abc", 0, 0, 0, 3, "untouched"},
    {"Tab focuses an unfocused box and selects all", "abc", "{Tab}x", "x", 1, 1, 0, 0, "untouched"},
    {"Tab on a focused box loses the focus and goes down", "abc", "{sel}{Tab}x", "abc", 0, 3, 0, 2, "untouched"},
    {"a click left of the text puts the caret at 0", "abc", "{sel}{click=101}", "abc", 0, 0, 0, 0, "untouched"},
    {"a click before the middle of a cell stays before it", "abc", "{click=110}", "abc", 1, 1, 0, 0, "untouched"},
    {"a click at the middle of a cell goes after it", "abc", "{click=111}", "abc", 2, 2, 0, 0, "untouched"},
    {"a click right of the text puts the caret at the end", "abc", "{click=139}", "abc", 3, 3, 0, 0, "untouched"},
    {"a click outside loses the focus and goes down", "abc", "{sel}{click=140}x", "abc", 0, 3, 0, 2, "untouched"},
    {"dragging selects, also above the box", "abcdef", "{press=105}{drag=117}{drag=200}{release}{drag=102}",
     "abcdef", 1, 6, 0, 1, "untouched"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(TextEditing, KeySequenceGivesTextSelectionAndBeeps)
{
    const EditCase& c = GetParam();
    StandInBox box;
    // The box comes first so that it outlives the editor, which keeps asking it for widths, held
    // keys and the clipboard while the script changes them.
    TextEditor editor(box, boxBounds, boxInset, KtString::fromText(c.initial));
    int passedOn = play(editor, box, c.script);
    EXPECT_STREQ(editor.text().c_str(), c.text);
    EXPECT_EQ(editor.anchor(), c.anchor);
    EXPECT_EQ(editor.caret(), c.caret);
    EXPECT_EQ(box.beeps, c.beeps);
    EXPECT_EQ(passedOn, c.passedOn);
    EXPECT_EQ(box.clipboard, c.clipboard);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditing, ::testing::ValuesIn(editCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                             std::string name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants them unique, so two cases must differ in more than
                             // punctuation. The cast keeps isalnum from getting a negative value.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Holding Backspace: one character at once, the next after more than
// 700 ms, then one whenever more than 70 ms have passed; releasing any key
// stops it.
TEST(TextEditingRepeat, HeldBackspaceRepeatsAfterTheDelayAndStopsOnAnyRelease)
{
    StandInBox box;
    TextEditor editor(box, boxBounds, boxInset, KtString("abcdef"));
    // selectAll gives the focus, and End then drops the selection, so that Backspace takes single
    // characters instead of the whole text.
    editor.selectAll();
    editor.keyDown(KeyEnd);
    editor.keyUp();

    box.held.insert(KeyBackspace);
    box.now = 10000;
    editor.keyDown(KeyBackspace);
    // The press at 10000 has already cut 6 characters to 5. At 10700 exactly 700 ms have passed,
    // which isn't enough; 10701 deletes. From there 10771 is 70 ms on and too early, 10772
    // deletes, and 10843 is 71 ms after that and deletes again.
    const struct { uint32_t at; int32_t length; bool repeated; } frames[] = {
        {10400, 5, false}, {10700, 5, false}, {10701, 4, true}, {10771, 4, false},
        {10772, 3, true}, {10800, 3, false}, {10843, 2, true},
    };
    for (const auto& frame : frames) {
        box.now = frame.at;
        // frame() does the repeated deletion, so it must run before the length is compared.
        EXPECT_EQ(editor.frame(), frame.repeated) << "at " << frame.at;
        EXPECT_EQ(editor.length(), frame.length) << "at " << frame.at;
    }
    // Another key goes down and up while Backspace is still held.
    editor.keyDown(KeyShift);
    // keyUp takes no key code, so any release ends the repeat, even with Backspace still in the
    // held set.
    editor.keyUp();
    // Far beyond both delays, so a repeat still running would show at once.
    box.now = 20000;
    EXPECT_FALSE(editor.frame());
    EXPECT_EQ(editor.length(), 2);
}

TEST(TextEditingRepeat, OnlyTheEditingKeysRepeatAndOnlyWithFocus)
{
    StandInBox box;
    TextEditor editor(box, boxBounds, boxInset, KtString("abc"));
    box.held.insert(KeyA);
    editor.keyDown(KeyA); // unfocused: passed on, and nothing repeats
    box.held.insert(KeyBackspace);
    // 1000 ms is more than the first delay of 700, so a repeat wrongly started would delete by
    // now.
    box.now += 1000;
    editor.frame();
    EXPECT_EQ(editor.length(), 3);

    editor.selectAll();
    // Replaces the whole set, so Backspace from the first half is no longer held.
    box.held = {KeyA};
    editor.keyDown(KeyA);
    box.now += 1000;
    editor.frame();
    EXPECT_EQ(editor.length(), 3);
    EXPECT_EQ(editor.caret(), 3) << "A alone is no editing key";
}

} // namespace
