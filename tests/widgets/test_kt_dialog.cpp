// Dialogs run from inside a frame of the game's loop and answered through
// the window's own message path: the keyboard shortcuts, the focus over the
// buttons (and Tab out of the text box), clicks, the mouse
// held while Enter clicks, input queued during the pauses, and closing the
// window.
#include "widgets/kt_dialog.h"

#include "tests/widgets/widget_fixture.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int vkEscape = 27;
constexpr int vkEnter = 13;
constexpr int vkTab = 9, vkSpace = 32, vkLeft = 0x25, vkRight = 0x27;

// A key as the window reports it, Shift held or not, with its release.
std::vector<PlatformMessage> keyMessages(int virtualKey, bool shift = false, bool extended = false)
{
    PlatformMessage down = keyDownMessage(virtualKey, extended);
    down.shift = shift;
    return {down, keyUpMessage(virtualKey, extended)};
}

struct DialogButtons {
    std::vector<std::unique_ptr<KtButton>> buttons;

    explicit DialogButtons(int count)
    {
        const char* stems[] = {"yes", "no", "main"};
        for (int i = 0; i < count; ++i)
            buttons.push_back(std::make_unique<KtButton>(
                KtPoint(160 + 170 * i, 364), KtString("%s_button.png", stems[i]), KtString("%s_down.png", stems[i]),
                KtString("%s_highlight.png", stems[i])));
    }
    KtButton& operator[](int i) { return *buttons[static_cast<std::size_t>(i)]; }

    int32_t show()
    {
        const KtString background("dialog_background.png");
        const KtString text("dialog_exit.png");
        switch (buttons.size()) {
        case 1: return showDialog(background, text, (*this)[0]);
        case 2: return showDialog(background, text, (*this)[0], (*this)[1]);
        default: return showDialog(background, text, (*this)[0], (*this)[1], (*this)[2]);
        }
    }
};

class DialogTest : public WidgetTest {
protected:
    // Opens the dialog at the game's first frame once the messages are
    // queued; answers what it returned. The game goes on for a few frames
    // after it, then ends.
    int32_t answer(DialogButtons& buttons, const std::vector<PlatformMessage>& messages)
    {
        int32_t result = -1;
        runGame([&](int frame) {
            if (frame == 0) {
                for (const PlatformMessage& m : messages)
                    platformPostMessage(m);
                result = buttons.show();
                depthAfterDialog = displayState.loopDepth;
                inputsDuringDialog = screen->inputs;
                framesAtClose = screen->frames;
            } else if (framesAtClose >= 0 && frame >= framesAtClose + 2) {
                // (Frames drawn while the dialog is open come here too: they
                // must not end its loop.)
                endLoop();
            }
        });
        return result;
    }

    // Opens the name entry (a box showing "Alice") at the game's first
    // frame, with "Bob" typed and then the keys `thenPost` posts; answers
    // the name it returned.
    template <typename PostKeys>
    KtString typeIntoTheNameEntry(PostKeys thenPost)
    {
        KtFont font;
        EXPECT_TRUE(font.load(KtString("font_main.fnt")));
        KtButton done(KtPoint(339, 364), KtString("done_button.png"), KtString("done_down.png"),
                      KtString("done_highlight.png"));
        KtTextbox box(&font, KtColour(0xFFE46730u), KtColour(0x80808080u), KtString("Alice"),
                      KtRect(185, 312, 433, 23));
        KtString name;
        runGame([&](int frame) {
            if (frame == 0) {
                for (int ch : {'B', 'o', 'b'})
                    platformPostMessage(charMessage(ch));
                thenPost();
                name = showTextDialog(KtString("dialog_background.png"), KtString("dialog_textbox.png"), done, box);
                endLoop();
            }
        });
        return name;
    }

    int depthAfterDialog = -1;
    int framesAtClose = -1;
    std::vector<std::string> inputsDuringDialog;
};

struct DialogKey {
    int virtualKey;
    bool shift;
    bool extended;
};

struct DialogKeysCase {
    const char* name;
    int buttons;
    std::vector<DialogKey> keys;
    int32_t answer;
};

void PrintTo(const DialogKeysCase& c, std::ostream* out)
{
    *out << c.name;
}

class DialogKeys : public DialogTest, public ::testing::WithParamInterface<DialogKeysCase> {};

// With nothing focused, Escape answers the second button (or the only one),
// Enter and keypad Enter the first. The focus over the buttons, from the
// left: Tab and Shift+Tab in reading order, Left and Right wrapping, Space
// and Enter click the focused button, Escape stays the second button's.
// The dialog's loop ends with its answer and no key reaches the game.
TEST_P(DialogKeys, AnswerByTheirButton)
{
    const DialogKeysCase& c = GetParam();
    DialogButtons buttons(c.buttons);
    std::vector<PlatformMessage> messages;
    for (const DialogKey& key : c.keys)
        for (const PlatformMessage& m : keyMessages(key.virtualKey, key.shift, key.extended))
            messages.push_back(m);
    EXPECT_EQ(answer(buttons, messages), c.answer);
    EXPECT_EQ(depthAfterDialog, 1);
    EXPECT_TRUE(inputsDuringDialog.empty());
}

const DialogKey tab{vkTab, false, false}, shiftTab{vkTab, true, false};
const DialogKey left{vkLeft, false, true}, right{vkRight, false, true};
const DialogKey space{vkSpace, false, false}, enter{vkEnter, false, false}, escape{vkEscape, false, false};
const DialogKey keypadEnter{vkEnter, false, true};

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeys,
    ::testing::Values(DialogKeysCase{"OneButtonEscape", 1, {escape}, 1},
                      DialogKeysCase{"OneButtonEnter", 1, {enter}, 1},
                      DialogKeysCase{"TwoButtonsEscape", 2, {escape}, 2},
                      DialogKeysCase{"TwoButtonsEnter", 2, {enter}, 1},
                      DialogKeysCase{"ThreeButtonsEscape", 3, {escape}, 2},
                      DialogKeysCase{"ThreeButtonsKeypadEnter", 3, {keypadEnter}, 1},
                      DialogKeysCase{"ThreeTabsEnter", 3, {tab, tab, tab, enter}, 3},
                      DialogKeysCase{"ShiftTabSpace", 3, {shiftTab, space}, 3},
                      DialogKeysCase{"RightRightSpace", 3, {right, right, space}, 2},
                      DialogKeysCase{"LeftWrapsEnter", 3, {left, left, enter}, 3},
                      DialogKeysCase{"TwoButtonsLeftWraps", 2, {left, left, enter}, 2},
                      DialogKeysCase{"TwoButtonsRightWraps", 2, {tab, right, right, space}, 1},
                      DialogKeysCase{"EscapeWithTheFirstFocused", 2, {tab, escape}, 2},
                      DialogKeysCase{"ShiftTabWrapsBack", 3, {shiftTab, shiftTab, tab, escape}, 2},
                      DialogKeysCase{"OneButtonSpace", 1, {tab, space}, 1}),
    [](const ::testing::TestParamInfo<DialogKeysCase>& info) { return std::string(info.param.name); });

// Tab leaves the text box for the button: Space then clicks it and types
// nothing.
TEST_F(DialogTest, TabLeavesTheTextBoxForItsButton)
{
    const KtString name = typeIntoTheNameEntry([] {
        postKey(vkTab);
        platformPostMessage(keyDownMessage(vkSpace));
        platformPostMessage(charMessage(' '));
        platformPostMessage(keyUpMessage(vkSpace));
    });
    EXPECT_STREQ(name.c_str(), "Bob");
}

TEST_F(DialogTest, AClickOnAButtonAnswersIt)
{
    DialogButtons buttons(3);
    const KtRect third = buttons[2].rect;
    EXPECT_EQ(answer(buttons, {mouseMessage(PlatformMessageType::MouseDown, third.x + 3, third.y + 3),
                               mouseMessage(PlatformMessageType::MouseUp, third.x + 3, third.y + 3)}),
              3);
    EXPECT_TRUE(inputsDuringDialog.empty());
}

// The mouse held on the first button while Enter clicks it completes two
// clicks; the dialog answers the first and the loop around it goes on.
TEST_F(DialogTest, TheMouseHeldOnAButtonWhileEnterClicksItAnswersOnce)
{
    DialogButtons buttons(2);
    const KtRect first = buttons[0].rect;
    EXPECT_EQ(answer(buttons, {mouseMessage(PlatformMessageType::MouseDown, first.x + 3, first.y + 3),
                               keyDownMessage(vkEnter), keyUpMessage(vkEnter),
                               mouseMessage(PlatformMessageType::MouseUp, first.x + 3, first.y + 3)}),
              1);
    EXPECT_EQ(depthAfterDialog, 1) << "the second click must not end the game's own loop";
    // The screen only learns where the pointer is once the dialog has gone.
    EXPECT_EQ(screen->inputs, std::vector<std::string>{"move " + std::to_string(first.x + 3) + " " +
                                                       std::to_string(first.y + 3)});
}

// What the player pressed or typed while a shortcut showed its button
// pressed reaches no screen once the dialog has gone.
TEST_F(DialogTest, InputQueuedDuringTheShortcutsPausesIsDropped)
{
    DialogButtons buttons(2);
    EXPECT_EQ(answer(buttons, {keyDownMessage(vkEnter), mouseMessage(PlatformMessageType::MouseDown, 20, 20),
                               charMessage('x'), keyDownMessage(vkEscape), keyUpMessage(vkEscape),
                               mouseMessage(PlatformMessageType::MouseUp, 20, 20), keyUpMessage(vkEnter)}),
              1);
    EXPECT_TRUE(screen->inputs.empty());
}

// A shortcut whose button cannot be clicked (its picture is missing, so it
// has no area) still pauses, and drops what was pressed meanwhile: the
// Escape typed then does not answer the dialog.
TEST_F(DialogTest, TheShortcutsOwnPauseDropsQueuedInput)
{
    DialogButtons buttons(0);
    buttons.buttons.push_back(std::make_unique<KtButton>(KtPoint(160, 364), KtString("missing_button.png"),
                                                         KtString(), KtString()));
    buttons.buttons.push_back(std::make_unique<KtButton>(KtPoint(330, 364), KtString("no_button.png"), KtString(),
                                                         KtString()));
    EXPECT_EQ(answer(buttons, {keyDownMessage(vkEnter), keyDownMessage(vkEscape), keyUpMessage(vkEscape),
                               keyUpMessage(vkEnter), closeMessage()}),
              0);
}

// Clicks, keys and characters that no button takes are swallowed by the
// dialog; closing the window ends only the dialog's loop, answering 0.
TEST_F(DialogTest, ClicksOutsideTheButtonsDoNothingAndClosingAnswersZero)
{
    DialogButtons buttons(2);
    const KtRect first = buttons[0].rect;
    PlatformMessage wheel = mouseMessage(PlatformMessageType::MouseWheel, 400, 300);
    wheel.wheelDirection = 1;
    EXPECT_EQ(answer(buttons, {mouseMessage(PlatformMessageType::MouseDown, first.x - 1, first.y),
                               mouseMessage(PlatformMessageType::MouseUp, first.x - 1, first.y),
                               mouseMessage(PlatformMessageType::MouseDown, 10, 10, 2),
                               mouseMessage(PlatformMessageType::MouseUp, first.x, first.y, 2),
                               mouseMessage(PlatformMessageType::MouseMove, 30, 30), wheel, keyDownMessage('A'),
                               charMessage('a'), keyUpMessage('A'), closeMessage()}),
              0);
    EXPECT_TRUE(inputsDuringDialog.empty());
    EXPECT_EQ(depthAfterDialog, 1);
}

// The name entry: the name shown is selected, so typing replaces it; Enter
// in the box reaches the dialog, which answers the text.
TEST_F(DialogTest, TheTextDialogAnswersTheTypedName)
{
    const KtString name = typeIntoTheNameEntry([] { postKey(vkEnter); });
    EXPECT_STREQ(name.c_str(), "Bob");
    EXPECT_TRUE(screen->inputs.empty());
}

} // namespace
