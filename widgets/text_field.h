// A one-line text box that a screen feeds and draws itself, without a layer
// of its own: the editor with the font's measures, the clipboard, the held
// keys and the clock, and the drawing of the box with its text and its
// blinking caret or selection. The layer text box is built on it.
#pragma once

#include "base/kt_string.h"
#include "base/kt_types.h"
#include "media/kt_font.h"
#include "widgets/text_editor.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class TextField : private TextEditorHost {
public:
    // The font may be absent: the box then only draws its background and
    // refuses every character. accept has the say on each character typed.
    TextField(const KtFont* font, KtColour fillColour, KtColour selectionColour, const KtString& initialText,
              KtRect bounds, std::function<bool(int)> accept);

    void draw() const;
    // The pointer moved: the editor's selecting, and the I-beam over the box
    // (or while dragging), the arrow elsewhere. Answers whether the box
    // took it.
    bool mouseMove(int x, int y);

    const KtFont* font;
    KtColour fillColour;
    KtColour selectionColour;
    TextEditor editor;

private:
    bool hasFont() const override;
    int32_t charWidth(char c) const override;
    int32_t textWidth(const KtString& text) const override;
    int32_t spacing() const override;
    bool acceptChar(int ch) override;
    void refuse() override;
    bool copyToClipboard(const char* text) override;
    std::size_t pasteFromClipboard(char* buffer, std::size_t capacity) override;
    bool isKeyDown(int code) const override;
    uint32_t tickCount() const override;

    std::function<bool(int)> accepts;
};
