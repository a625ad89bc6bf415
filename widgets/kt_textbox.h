// The one-line text box: the layer that takes typing, editing keys and the
// mouse while it has the focus and passes the rest down to its dialog, and
// draws the box, the text in a bitmap font and a blinking caret or the
// selection. The editing itself is TextEditor's; this layer links it to the
// font, the layers, the clipboard, the cursor and the clock.
#pragma once

#include "base/kt_events.h"
#include "base/kt_string.h"
#include "media/kt_font.h"
#include "base/kt_types.h"
#include "widgets/text_editor.h"
#include "widgets/text_field.h"

#include <cstdint>
#include <memory>

class KtTextbox;

class KtTextboxCore : public KtEvents {
public:
    KtTextboxCore(KtTextbox& owner, const KtFont* font, KtColour fillColour, KtColour selectionColour,
                  const KtString& initialText, KtRect bounds);
    // Puts the arrow cursor back.
    ~KtTextboxCore() override;

    void onCommand(int id) override;
    void onChar(int ch) override;
    void onKeyDown(int code) override;
    void onKeyUp(int code) override;
    void onMouseDoubleClick(int x, int y, int button) override;
    void onMouseDown(int x, int y, int button) override;
    void onMouseMove(int x, int y) override;
    void onMouseUp(int x, int y, int button) override;
    void onMouseWheel(int x, int y, int zero, int direction) override;
    bool onAcceptChar(int id, int ch) override;
    void onFrame() override;
    bool takesTyping() const override;

    void draw() const;

    KtTextbox& owner;
    TextField field;
    TextEditor& editor; // the field's
};

class KtTextbox {
public:
    // The next id; the layer goes on top. The font may be absent: the box
    // then only draws its background and refuses every character.
    KtTextbox(const KtFont* font, KtColour fillColour, KtColour selectionColour, const KtString& initialText,
              KtRect bounds);
    ~KtTextbox();
    KtTextbox(const KtTextbox&) = delete;
    KtTextbox& operator=(const KtTextbox&) = delete;

    // A copy of the content; empty without a layer.
    KtString text() const;
    // Focuses the box with its whole text selected.
    void selectAll();
    // Puts the layer on top of the stack.
    void raise();
    void draw() const;

    int32_t id;
    std::unique_ptr<KtTextboxCore> core;
};

// The id the last text box built took; 0 before the first.
int32_t lastTextboxId();
