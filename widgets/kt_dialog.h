// The modal dialog: a full-screen background picture, one to three buttons,
// an optional text box, a full-screen text picture over them and, over
// that, text only known when it opens (an overlay). The
// dialog's layer sits on top of the screens and swallows their input; its
// constructor runs a nested main loop until a button answers it (or the
// window is closed, which answers 0). showDialog, showMessageDialog and
// showTextDialog load the pictures, run the dialog and hand back its answer.
#pragma once

#include "base/kt_events.h"
#include "base/kt_string.h"
#include "media/kt_sprite.h"
#include "widgets/key_focus.h"
#include "widgets/kt_button.h"
#include "widgets/kt_textbox.h"

#include <cstdint>
#include <functional>
#include <vector>

// What a dialog draws over its pictures besides: text only known when it
// opens. Null draws nothing.
using DialogOverlay = std::function<void()>;

class KtDialogCore : public KtEvents {
public:
    // Brings the buttons and the text box above the dialog, focuses the text
    // box with its text selected, and runs the dialog's loop. None of the
    // objects is owned; button2, button3 and textbox may be null.
    // firstButtonKeys click the first button, as Enter does; the overlay is
    // drawn last. Tab, Shift+Tab and Left/Right move a focus over the
    // buttons, Space and Enter click the focused one, Escape the second (the
    // "no") or the only one; with nothing focused Enter clicks the first.
    // button2 may be null beside a button3 that Escape leaves alone.
    // focusedButton, when not -1, starts the focus on that button (in
    // reading order), as on a dialog opened from the keyboard.
    KtDialogCore(const KtSprite* background, const KtSprite* text, KtButton* button1, KtButton* button2,
                 KtButton* button3, KtTextbox* textbox, std::vector<int> firstButtonKeys = {},
                 DialogOverlay overlay = nullptr, int focusedButton = -1);

    void onCommand(int id) override;
    void onDraw() override;
    bool onCloseQuery() override;
    void onKeyDown(int code) override;
    bool onAcceptChar(int id, int ch) override;

    // 0 while open; then 1, 2 or 3 for the button that answered. The first
    // answer stands: later commands are ignored.
    int32_t result = 0;
    const KtSprite* background;
    const KtSprite* text;
    KtButton* button1;
    KtButton* button2;
    KtButton* button3;
    KtTextbox* textbox;
    std::vector<int> firstButtonKeys;
    DialogOverlay overlay;
    // The keyboard focus over the buttons, in reading order; Tab leaving the
    // text box reaches them.
    KeyFocus focus;

private:
    // The buttons there are, in reading order.
    std::vector<KtButton*> buttons() const;
    // Puts the buttons' places under the focus.
    void placeFocus(const std::vector<KtButton*>& list);
    // Presses and releases the button with the mouse at its top-left corner.
    void click(KtButton& button);
};

// Runs a dialog of the two pictures with one, two or three buttons; the
// number of the button that answered, 0 when the dialog's loop was ended
// from outside. A null file name draws nothing.
int32_t showDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1);
int32_t showDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1, KtButton& button2);
int32_t showDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1, KtButton& button2,
                   KtButton& button3);
// A one-button dialog whose button the given keys click too (the pause's
// Space and P), as Enter and Escape do.
int32_t showDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1,
                   const std::vector<int>& firstButtonKeys);
// A one-button dialog that draws the overlay over its pictures.
int32_t showMessageDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1,
                          DialogOverlay overlay);
// A one-button dialog with a text box; the box's text when it closed.
KtString showTextDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1,
                        KtTextbox& textbox);
