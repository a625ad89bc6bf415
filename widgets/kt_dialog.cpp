// The modal dialog's loop, answers, keyboard shortcuts and drawing, and the
// functions that run one.
#include "widgets/kt_dialog.h"

#include "display/display.h"
#include "base/utilities.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The sprites are locals here, and the dialog only points at them. That holds because its
// constructor returns only after the loop has ended, which is also why result is final on the next
// line.
int32_t runDialog(const KtString& backgroundFile, const KtString& textFile, KtButton* button1, KtButton* button2,
                  KtButton* button3, KtTextbox* textbox, std::vector<int> firstButtonKeys = {},
                  DialogOverlay overlay = nullptr)
{
    KtSprite background(backgroundFile);
    KtSprite text(textFile);
    KtDialogCore dialog(&background, &text, button1, button2, button3, textbox, std::move(firstButtonKeys),
                        std::move(overlay));
    return dialog.result;
}

} // namespace

KtDialogCore::KtDialogCore(const KtSprite* backgroundPicture, const KtSprite* textPicture, KtButton* first,
                           KtButton* second, KtButton* third, KtTextbox* box, std::vector<int> keys,
                           DialogOverlay drawnOver, int focusedButton)
    : background(backgroundPicture), text(textPicture), button1(first), button2(second), button3(third),
      textbox(box), firstButtonKeys(std::move(keys)), overlay(std::move(drawnOver))
{
    // The buttons were built before this layer, so they are raised over it to get the mouse first.
    // The text box is raised last and ends up above them, seeing keys before the dialog does.
    for (KtButton* button : {button1, button2, button3})
        if (button)
            button->bringToTop();
    if (textbox) {
        textbox->raise();
        textbox->selectAll();
    }
    // The places go in before the index, which counts in reading order rather than from button1 to
    // button3. It must be below the number of buttons: focus() stores it unchecked and draw()
    // looks it up in the list.
    if (focusedButton >= 0) {
        placeFocus(buttons());
        focus.focus(focusedButton);
    }
    // Drawing and input start inside this call, so all members must be set by now.
    runLoop();
}

void KtDialogCore::onCommand(int id)
{
    // Answered already: a second click completing (the mouse held on a
    // button while Enter clicks it) must not end the loop around this one.
    if (result != 0)
        return;
    // Ids that belong to none of the three buttons leave the dialog open. The result is stored
    // before the loop is ended, ready for whoever reads it after the constructor.
    if (button1 && id == button1->id)
        result = 1;
    else if (button2 && id == button2->id)
        result = 2;
    else if (button3 && id == button3->id)
        result = 3;
    else
        return;
    endLoop();
}

void KtDialogCore::onDraw()
{
    if (background)
        background->draw();
    for (KtButton* button : {button1, button2, button3})
        if (button)
            button->draw();
    if (textbox)
        textbox->draw();
    if (text)
        text->draw();
    if (overlay)
        overlay();
    // The ring is held back while the text box has the focus, so that only one of them shows as
    // focused.
    if (!textbox || !textbox->core || !textbox->core->editor.focused())
        focus.draw();
}

bool KtDialogCore::onCloseQuery()
{
    return true;
}

void KtDialogCore::onKeyDown(int code)
{
    // Escape is handled before the focus sees the key, so it gives the same answer whichever
    // button is focused: in a yes/no question, 2.
    if (code == KeyEscape) {
        if (KtButton* button = button2 ? button2 : button1)
            click(*button);
        return;
    }
    const std::vector<KtButton*> list = buttons();
    // Rebuilding the places from this very list makes the focused index point at the right button
    // in the click below.
    placeFocus(list);
    const FocusStep step = focus.keyDown(code, shiftHeld());
    // Enter comes back as None only with nothing focused, and then clicks button1. A key of
    // firstButtonKeys clicks button1 even while another button is focused, unless the focus uses
    // that key itself, as it does Space.
    if (step == FocusStep::Act)
        click(*list[focus.focused()]);
    else if (step == FocusStep::None && button1 &&
             (code == KeyEnter || code == KeyPadEnter ||
              std::find(firstButtonKeys.begin(), firstButtonKeys.end(), code) != firstButtonKeys.end()))
        click(*button1);
}

std::vector<KtButton*> KtDialogCore::buttons() const
{
    std::vector<KtButton*> list;
    for (KtButton* button : {button1, button2, button3})
        if (button)
            list.push_back(button);
    // Rows go from top to bottom, and buttons with exactly the same y from left to right: (259,
    // 364) comes before (419, 364), but a button at y 363 comes before both. Equal places keep the
    // order of button1 to button3.
    std::stable_sort(list.begin(), list.end(), [](const KtButton* a, const KtButton* b) {
        return a->rect.y != b->rect.y ? a->rect.y < b->rect.y : a->rect.x < b->rect.x;
    });
    return list;
}

void KtDialogCore::placeFocus(const std::vector<KtButton*>& list)
{
    std::vector<FocusControl> places;
    // One group lying across lets Left and Right wrap through all the buttons, even over several
    // rows, while Up and Down do nothing. With none marked current, an arrow enters at the first.
    for (KtButton* button : list)
        places.push_back({button->rect, 0, FocusAxis::Across, false});
    focus.setControls(std::move(places));
}

bool KtDialogCore::onAcceptChar(int, int)
{
    return true;
}

// The click travels through the layers as mouse events instead of setting the result directly, so
// the button shows its pressed image and its command arrives in onCommand as from a real click.
void KtDialogCore::click(KtButton& button)
{
    const int x = button.rect.x;
    const int y = button.rect.y;
    sendMouseDown(x, y, MouseLeft);
    // Without this the pressed image would not be on screen during the wait.
    redraw();
    waitSeconds(buttonClickPause);
    // Presses queued while the button showed pressed would reach the screen
    // below once the dialog has closed.
    discardQueuedInput();
    sendMouseUp(x, y, MouseLeft);
}

int32_t showDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1)
{
    return runDialog(backgroundFile, textFile, &button1, nullptr, nullptr, nullptr);
}

int32_t showDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1,
                   const std::vector<int>& firstButtonKeys)
{
    return runDialog(backgroundFile, textFile, &button1, nullptr, nullptr, nullptr, firstButtonKeys);
}

int32_t showDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1, KtButton& button2)
{
    return runDialog(backgroundFile, textFile, &button1, &button2, nullptr, nullptr);
}

int32_t showDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1, KtButton& button2,
                   KtButton& button3)
{
    return runDialog(backgroundFile, textFile, &button1, &button2, &button3, nullptr);
}

int32_t showMessageDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1,
                          DialogOverlay overlay)
{
    return runDialog(backgroundFile, textFile, &button1, nullptr, nullptr, nullptr, {}, std::move(overlay));
}

KtString showTextDialog(const KtString& backgroundFile, const KtString& textFile, KtButton& button1,
                        KtTextbox& textbox)
{
    // The answer is dropped, so the caller gets the text alike whether the button was clicked or
    // the loop was ended from outside.
    runDialog(backgroundFile, textFile, &button1, nullptr, nullptr, &textbox);
    return textbox.text();
}
