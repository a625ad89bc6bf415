// Text editing: insertion within the width of the box, deletion, caret and
// selection moves, the clipboard, focus and the repeat of editing keys.
#include "widgets/text_editor.h"

#include "base/kt_events.h"
#include "base/latin1_text.h"

#include <algorithm>
#include <initializer_list>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Letter key codes are taken to run on from KeyA in alphabetical order, so V is KeyA + 21 and X is
// KeyA + 23.
constexpr int KeyV = KeyA + ('V' - 'A');
constexpr int KeyX = KeyA + ('X' - 'A');

// A copy of the text with count characters at `at` taken out and, unless
// insert is '\0', that character put in their place. Null when there was
// no memory for it.
KtString splice(const KtString& text, int32_t at, int32_t count, char insert)
{
    const char* old = text.c_str();
    const std::size_t length = std::strlen(old);
    const std::size_t from = static_cast<std::size_t>(at);
    const std::size_t removed = static_cast<std::size_t>(count);
    // The caller must keep at + count within the text, or these unsigned subtractions wrap round.
    // Taking 2 characters at 1 out of "abcd" and putting 'x' there needs 4 - 2 + 1 = 3 characters:
    // "a", "x", "d".
    const std::size_t newLength = length - removed + (insert ? 1 : 0);
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[newLength + 1]);
    if (!buffer)
        return KtString();
    std::memcpy(buffer.get(), old, from);
    std::size_t to = from;
    if (insert)
        buffer[to++] = insert;
    std::memcpy(buffer.get() + to, old + from + removed, length - from - removed);
    buffer[newLength] = '\0';
    return KtString::fromText(buffer.get());
}

} // namespace

TextEditor::TextEditor(TextEditorHost& editorHost, KtRect bounds, int32_t inset, const KtString& initialText)
    : host(editorHost), box(bounds), textInset(inset), content(initialText)
{
}

bool TextEditor::typeChar(int ch)
{
    // Once focused, the box takes the character even when it is then refused, so the layer below
    // does not see it.
    if (!hasFocus)
        return false;
    // Windows-key shortcuts type nothing.
    if (!host.isKeyDown(KeyWindows))
        insertCharacter(static_cast<char32_t>(ch));
    return true;
}

bool TextEditor::keyDown(int code)
{
    keyHeld = true;
    bool taken = true;
    // Measured before the key acts; the cases that use it only move the caret or the anchor and
    // leave the text alone.
    const int32_t end = length();
    if (!hasFocus) {
        if (code == KeyTab && tabFocuses)
            selectAll();
        else
            taken = false;
    } else {
        const bool ctrl = host.isKeyDown(KeyCtrl);
        const bool shift = host.isKeyDown(KeyShift);
        switch (code) {
        case KeyBackspace:
            // With no selection, anchor and caret step back together, because deleteForward works
            // only while they are equal. In "abc" with the caret at 2, both become 1 and the 'b'
            // goes.
            if (!deleteSelection() && caretIndex > 0) {
                anchorIndex -= 1;
                caretIndex -= 1;
                deleteForward();
            }
            break;
        // Gives up the focus but reports the key as not taken, so the layer below can still act on
        // the same Tab.
        case KeyTab:
            hasFocus = false;
            taken = false;
            break;
        case KeyA:
            if (ctrl) {
                anchorIndex = 0;
                caretIndex = end;
            } else {
                taken = false;
            }
            break;
        case KeyC:
            if (ctrl)
                copy();
            else
                taken = false;
            break;
        case KeyV:
            if (ctrl)
                paste();
            else
                taken = false;
            break;
        case KeyX:
            if (ctrl)
                cut();
            else
                taken = false;
            break;
        case KeyDelete:
            if (!deleteSelection())
                deleteForward();
            break;
        case KeyHome:
            anchorIndex = caretIndex = 0;
            break;
        case KeyEnd:
            anchorIndex = caretIndex = end;
            break;
        case KeyLeft:
            moveLeft(shift);
            break;
        // In a single line, Up goes to the start and Down to the end; with Shift the anchor stays
        // and the selection stretches.
        case KeyUp:
            caretIndex = 0;
            if (!shift)
                anchorIndex = 0;
            break;
        case KeyRight:
            moveRight(shift);
            break;
        case KeyDown:
            caretIndex = end;
            if (!shift)
                anchorIndex = end;
            break;
        default:
            taken = false;
            break;
        }
    }
    lastKeyTime = host.tickCount();
    return taken;
}

void TextEditor::moveLeft(bool extend)
{
    // With the anchor at 3 and the caret at 4, the caret goes to 2, not 3. With the anchor at 0
    // there is no character beyond it, so the selection becomes empty.
    if (extend) {
        // A move that would empty the selection jumps over the anchor and
        // selects the character on its other side.
        if (caretIndex == anchorIndex + 1)
            caretIndex = anchorIndex > 0 ? anchorIndex - 1 : 0;
        else
            caretIndex = std::max(caretIndex - 1, 0);
    } else if (anchorIndex == caretIndex) {
        anchorIndex = caretIndex = std::max(caretIndex - 1, 0);
    } else {
        // Without Shift, a selection collapses to its left edge and the caret goes no further.
        anchorIndex = caretIndex = std::min(anchorIndex, caretIndex);
    }
}

void TextEditor::moveRight(bool extend)
{
    const int32_t end = length();
    if (extend) {
        // The mirror of moveLeft: anchor 3 and caret 2 give caret 4, and an anchor at the end
        // leaves the selection empty.
        if (caretIndex + 1 == anchorIndex)
            caretIndex = anchorIndex < end ? anchorIndex + 1 : end;
        else
            caretIndex = std::min(caretIndex + 1, end);
    } else if (anchorIndex == caretIndex) {
        anchorIndex = caretIndex = std::min(caretIndex + 1, end);
    } else {
        anchorIndex = caretIndex = std::max(anchorIndex, caretIndex);
    }
}

void TextEditor::keyUp()
{
    // The release of any key ends the repeat, even if another is still down; it takes a new
    // keyDown to start again.
    keyHeld = false;
    lastKeyTime = 0;
}

bool TextEditor::frame()
{
    if (!keyHeld || lastKeyTime == 0 || !hasFocus)
        return false;
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps round to 0.
    if (host.tickCount() - lastKeyTime <= repeatDelay)
        return false;
    bool repeated = false;
    // One key at most repeats per frame, the first of this list that is held. Going through
    // keyDown means that Shift is read afresh and still extends the selection.
    for (int code : {KeyBackspace, KeyDelete, KeyLeft, KeyRight}) {
        if (host.isKeyDown(code)) {
            keyDown(code);
            repeated = true;
            break;
        }
    }
    // keyDown has just set lastKeyTime to now; moving it back by 630 leaves 70 of the 700 to wait.
    // A press at 1000 repeats from 1701, which is stored as 1071, so the next repeat comes from
    // 1772.
    lastKeyTime -= repeatDelay - repeatInterval;
    return repeated;
}

bool TextEditor::repeatPending() const
{
    // The same conditions as the first test in frame; the two must change together.
    return keyHeld && lastKeyTime != 0 && hasFocus;
}

bool TextEditor::mouseDown(int x, int y)
{
    if (!box.contains(x, y)) {
        isDragging = false;
        hasFocus = false;
        return false;
    }
    isDragging = true;
    hasFocus = true;
    // Both ends go to the press, and mouseMove then moves only the caret, so the anchor marks
    // where the drag began.
    if (host.hasFont() && content.text())
        anchorIndex = caretIndex = hitIndex(x);
    return true;
}

bool TextEditor::mouseMove(int x, int y)
{
    if (!box.contains(x, y) && !isDragging)
        return false;
    // Only x counts: dragging above or below the box still selects.
    if (isDragging && hasFocus && host.hasFont() && content.text())
        caretIndex = hitIndex(x);
    return true;
}

void TextEditor::mouseUp()
{
    isDragging = false;
}

bool TextEditor::mouseDoubleClick(int x, int y)
{
    // Ends the drag begun by the press, so that a later move does not reshape the whole-text
    // selection.
    isDragging = false;
    if (!box.contains(x, y)) {
        hasFocus = false;
        return false;
    }
    selectAll();
    return true;
}

void TextEditor::dropFocus()
{
    hasFocus = false;
    isDragging = false;
}

void TextEditor::selectAll()
{
    hasFocus = true;
    anchorIndex = 0;
    caretIndex = length();
}

bool TextEditor::insertCharacter(char32_t c)
{
    // The text is kept in Latin-1: nothing else can be stored.
    if (!isPrintableLatin1(c)) {
        host.refuse();
        return false;
    }
    // Latin-1 codes equal their byte values, so U+00E9 is stored as the byte 0xE9.
    return insertChar(static_cast<char>(static_cast<unsigned char>(c)));
}

bool TextEditor::insertChar(char c)
{
    // A character the font cannot show, or one that would take no room as
    // drawn (a space in a font whose spaces measure 0): the text could
    // otherwise grow without ever reaching the edge.
    char alone[2] = {c, '\0'};
    // acceptChar comes last, so the layers are asked only about characters that the font can show.
    if (!host.hasFont() || host.charWidth(c) <= 0 || host.textWidth(KtString::fromText(alone)) <= 0 ||
        !host.acceptChar(static_cast<unsigned char>(c))) {
        host.refuse();
        return false;
    }
    // Comes before measuring, so the width it frees counts for the new character and anchor and
    // caret are equal below.
    deleteSelection();
    // Measured as it would be drawn, caret included; the selection deleted
    // above stays deleted.
    KtString typed = splice(content, caretIndex, 0, c);
    // The 1 leaves room for the caret: in a box 100 wide with an inset of 4, text up to 95 wide
    // fits.
    if (!typed.text() || textInset + host.textWidth(typed) + 1 > box.w) {
        host.refuse();
        return false;
    }
    content = typed;
    caretIndex += 1;
    anchorIndex += 1;
    return true;
}

bool TextEditor::deleteSelection()
{
    if (anchorIndex == caretIndex)
        return false;
    const int32_t start = std::min(anchorIndex, caretIndex);
    // The caret may lie before the anchor: anchor 5 and caret 2 take out 3 characters from 2. Text
    // and indices change only once the new text exists.
    KtString rest = splice(content, start, std::abs(caretIndex - anchorIndex), '\0');
    if (!rest.text())
        return false;
    content = rest;
    anchorIndex = caretIndex = start;
    return true;
}

void TextEditor::deleteForward()
{
    // Keeps the one character to remove inside the text, as splice requires; the caret stays where
    // it is.
    if (anchorIndex != caretIndex || !content.text() || caretIndex >= length())
        return;
    KtString rest = splice(content, caretIndex, 1, '\0');
    if (rest.text())
        content = rest;
}

bool TextEditor::copy()
{
    if (!content.text() || anchorIndex == caretIndex)
        return false;
    const int32_t start = std::min(anchorIndex, caretIndex);
    const std::size_t count = static_cast<std::size_t>(std::abs(caretIndex - anchorIndex));
    // The selection is ready before the clipboard is touched.
    std::unique_ptr<char[]> selected(new (std::nothrow) char[count + 1]);
    if (!selected)
        return false;
    std::memcpy(selected.get(), content.text() + start, count);
    selected[count] = '\0';
    return host.copyToClipboard(latin1ToUtf8(selected.get()).c_str());
}

void TextEditor::cut()
{
    // If the clipboard fails, the selected text stays.
    if (copy())
        deleteSelection();
}

void TextEditor::paste()
{
    char pasted[maxPasteBytes + 1];
    const std::size_t count = host.pasteFromClipboard(pasted, sizeof pasted);
    // The clamp keeps end inside the buffer whatever count the host reports.
    const char* const end = pasted + std::min(count, maxPasteBytes);
    // The loop has no step of its own: nextUtf8Character moves p on.
    for (const char* p = pasted; p < end && *p;) {
        const char32_t c = nextUtf8Character(p, end);
        // Skipped before insertCharacter, which would refuse a line break and so end the paste
        // there.
        if (isControlCharacter(c))
            continue;
        // Stopping here gives one alert for the whole paste; the characters already typed stay.
        if (!insertCharacter(c))
            break;
    }
}

int32_t TextEditor::hitIndex(int x) const
{
    const char* chars = content.c_str();
    int32_t r = x - (box.x + textInset);
    int32_t index = 0;
    for (int32_t i = 0; chars[i] && r >= 0; ++i) {
        const int32_t cell = host.charWidth(chars[i]) + host.spacing();
        // The nearer edge wins. With cells 10 wide, 14 into the text gives index 1 and 15 gives 2;
        // left of the text gives 0, and past its end the length.
        index = r >= cell / 2 ? i + 1 : i;
        r -= cell;
    }
    return index;
}

int32_t TextEditor::edgeX(int32_t n) const
{
    const char* chars = content.c_str();
    int32_t x = box.x + textInset;
    // Adds up the same cells as hitIndex, so a caret placed by a click is drawn at the edge that
    // was hit. An n past the end gives the end of the text.
    for (int32_t i = 0; i < n && chars[i]; ++i)
        x += host.charWidth(chars[i]) + host.spacing();
    return x;
}
