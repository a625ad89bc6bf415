// Editing one line of Latin-1 text with a caret and a selection: typing within the
// width of the box, deleting, the editing keys with and without Shift, the
// clipboard keys, focus by Tab and by the mouse, selecting with the mouse
// and the repeat of held editing keys. Free of the display: the text box
// around it supplies the font's measures, the layers' say on each
// character, the refusal beep, the clipboard, the held keys and the clock.
#pragma once

#include "base/kt_string.h"
#include "base/kt_types.h"

#include <cstddef>
#include <cstdint>

// What editing needs from the box around it.
class TextEditorHost {
public:
    // Without a font nothing can be typed and the mouse places no caret.
    virtual bool hasFont() const = 0;
    virtual int32_t charWidth(char c) const = 0;
    virtual int32_t textWidth(const KtString& text) const = 0;
    virtual int32_t spacing() const = 0;
    // The layers' say on a character about to be typed.
    virtual bool acceptChar(int ch) = 0;
    // A character was refused: the alert sound.
    virtual void refuse() = 0;
    // Makes the NUL-terminated UTF-8 text the clipboard's; false when it
    // failed.
    virtual bool copyToClipboard(const char* text) = 0;
    // The clipboard's UTF-8 text as a NUL-terminated copy of at most
    // capacity - 1 bytes; its length.
    virtual std::size_t pasteFromClipboard(char* buffer, std::size_t capacity) = 0;
    virtual bool isKeyDown(int code) const = 0;
    // Milliseconds, unsigned 32-bit.
    virtual uint32_t tickCount() const = 0;

protected:
    ~TextEditorHost() = default;
};

class TextEditor {
public:
    // The text box at bounds, its text inset from the left and top edges;
    // the initial text is taken literally.
    TextEditor(TextEditorHost& host, KtRect bounds, int32_t inset, const KtString& initialText);

    // The input of the box. Each answers whether the editor took it; what it
    // does not take is for the layer below.
    bool typeChar(int ch);
    bool keyDown(int code);
    void keyUp();
    bool mouseDown(int x, int y);
    // Inside the box or dragging: taken (the I-beam's place).
    bool mouseMove(int x, int y);
    void mouseUp();
    bool mouseDoubleClick(int x, int y);
    // At every frame: repeats a held Backspace, Delete, Left or Right;
    // answers whether it did.
    bool frame();
    // Whether a held key may repeat at a coming frame.
    bool repeatPending() const;

    // Focuses the box with its whole text selected.
    void selectAll();
    // The box gives up the focus; its text and selection stay.
    void dropFocus();
    // Whether Tab focuses the box while it has no focus: in a dialog it
    // does; a screen that moves its own focus onto the box does without.
    void setTabFocuses(bool focuses) { tabFocuses = focuses; }
    // Types one character at the caret, replacing the selection; false and
    // the alert sound when it is refused.
    bool insertChar(char c);
    // The same for a Unicode character, which must be one of Latin-1's
    // printable characters to be kept.
    bool insertCharacter(char32_t c);
    bool deleteSelection();
    void deleteForward();
    // Copies the selection, as UTF-8; false when nothing was copied.
    bool copy();
    // Copies the selection and deletes it once it has been copied.
    void cut();
    // Types the characters of the clipboard's UTF-8 text, controls left
    // out, up to the first refused (any outside Latin-1 is).
    void paste();

    // The character index nearest to screen x.
    int32_t hitIndex(int x) const;
    // Screen x of the edge before character n.
    int32_t edgeX(int32_t n) const;

    const KtString& text() const { return content; }
    int32_t length() const { return content.length(); }
    int32_t anchor() const { return anchorIndex; }
    int32_t caret() const { return caretIndex; }
    bool focused() const { return hasFocus; }
    bool dragging() const { return isDragging; }
    const KtRect& bounds() const { return box; }
    int32_t inset() const { return textInset; }

    // The largest clipboard text a paste reads, in bytes.
    static constexpr std::size_t maxPasteBytes = 1024;
    // Key repeat: the first after this many milliseconds held, ...
    static constexpr uint32_t repeatDelay = 700;
    // ... the next ones after more than this many since the one before.
    static constexpr uint32_t repeatInterval = 70;

private:
    void moveLeft(bool extend);
    void moveRight(bool extend);

    TextEditorHost& host;
    KtRect box;
    int32_t textInset;
    KtString content;
    bool hasFocus = false;
    bool tabFocuses = true;
    int32_t anchorIndex = 0;
    int32_t caretIndex = 0;
    bool isDragging = false;
    bool keyHeld = false;      // a key went down after the last release
    uint32_t lastKeyTime = 0;  // the last press or repeat; 0 when no key is held
};
