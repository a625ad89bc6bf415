// The text box layer in the window: the font's measures, the platform's
// clipboard and cursors, the drawing, and a box without a font.
#include "widgets/kt_textbox.h"

#include "base/frame_requests.h"
#include "base/utilities.h"
#include "tests/support/frame_capture.h"
#include "tests/support/platform_messages.h"
#include "tests/widgets/widget_fixture.h"

namespace {

const KtRect nameBounds(185, 312, 433, 23);
const KtColour fill(0xFF00FF00u);
const KtColour opaqueSelection(0xFF0000FFu);

class TextboxTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        ASSERT_TRUE(font.load(KtString("font_main.fnt")));
    }
    KtFont font;
};

uint32_t rgbAt(const std::vector<uint32_t>& frame, int x, int y)
{
    return framePixel(frame, x, y) & 0xFFFFFFu;
}

TEST_F(TextboxTest, TheTextIsCentredOnOneLineOfTheFont)
{
    KtTextbox box(&font, fill, opaqueSelection, KtString("Alice"), nameBounds);
    EXPECT_EQ(box.core->editor.inset(), (nameBounds.h - font.textHeight(KtString())) / 2);
    EXPECT_EQ(box.core->field.font, &font);
    EXPECT_EQ(box.id, lastTextboxId());
}

// Copy and paste through the platform's clipboard, with the font deciding
// what fits.
TEST_F(TextboxTest, CopiesAndPastesThroughTheClipboard)
{
    KtTextbox box(&font, fill, opaqueSelection, KtString("Alice"), nameBounds);
    box.selectAll();
    sendKeyDown(KeyCtrl);
    sendKeyDown(KeyA + ('X' - 'A'));
    sendKeyUp(KeyA + ('X' - 'A'));
    EXPECT_STREQ(box.text().c_str(), "");
    char clipboard[16];
    platformClipboardText(clipboard, sizeof clipboard);
    EXPECT_STREQ(clipboard, "Alice");

    ASSERT_TRUE(platformSetClipboardText("Bo\tb"));
    sendKeyDown(KeyA + ('V' - 'A'));
    sendKeyDown(KeyA + ('V' - 'A'));
    sendKeyUp(KeyCtrl);
    EXPECT_STREQ(box.text().c_str(), "BobBob");
    EXPECT_EQ(screen->inputs, std::vector<std::string>{"key 8"}) << "only Ctrl goes down";
}

TEST_F(TextboxTest, TheIBeamShowsOverTheBoxAndTheArrowAfterIt)
{
    {
        KtTextbox box(&font, fill, opaqueSelection, KtString("Alice"), nameBounds);
        sendMouseMove(nameBounds.x, nameBounds.y);
        EXPECT_EQ(platformCursor(), PlatformCursor::IBeam);
        sendMouseMove(nameBounds.x, nameBounds.y - 1);
        EXPECT_EQ(platformCursor(), PlatformCursor::Arrow);
        sendMouseMove(nameBounds.right() - 1, nameBounds.bottom() - 1);
        EXPECT_EQ(platformCursor(), PlatformCursor::IBeam);
    }
    EXPECT_EQ(platformCursor(), PlatformCursor::Arrow) << "a box that goes leaves the arrow";
    EXPECT_EQ(screen->inputs, std::vector<std::string>{"move 185 311"});
}

// A selection from the start of the text is lit from the box's left edge
// over its whole height, and only up to the end of the selection.
TEST_F(TextboxTest, DrawsTheSelectionOverTheText)
{
    KtTextbox box(&font, fill, opaqueSelection, KtString("Alice"), nameBounds);
    clearScreen();
    box.draw();
    std::vector<uint32_t> unfocused = readFramePixels();
    EXPECT_EQ(rgbAt(unfocused, nameBounds.x, nameBounds.y), 0x00FF00u);

    box.selectAll();
    sendKeyDown(KeyShift);
    sendKeyDown(KeyLeft);
    sendKeyUp(KeyLeft);
    sendKeyUp(KeyShift);
    clearScreen();
    box.draw();
    std::vector<uint32_t> selected = readFramePixels();
    const int32_t selectionEnd = box.core->editor.edgeX(4);
    EXPECT_EQ(rgbAt(selected, nameBounds.x, nameBounds.y), 0x0000FFu);
    EXPECT_EQ(rgbAt(selected, nameBounds.x, nameBounds.bottom() - 1), 0x0000FFu);
    EXPECT_EQ(rgbAt(selected, selectionEnd - 1, nameBounds.y), 0x0000FFu);
    EXPECT_EQ(rgbAt(selected, selectionEnd + 1, nameBounds.y), 0x00FF00u);
    EXPECT_EQ(rgbAt(selected, nameBounds.right(), nameBounds.y), 0u);
}

// The caret stands one pixel wide before the character it precedes, black
// in the first half of every second and white in the second.
TEST_F(TextboxTest, DrawsABlinkingCaretAtItsPlace)
{
    KtTextbox box(&font, fill, opaqueSelection, KtString("Alice"), nameBounds);
    box.selectAll();
    sendKeyDown(KeyHome);
    sendKeyDown(KeyRight);
    const TextEditor& editor = box.core->editor;
    const int32_t caretX = editor.edgeX(1);
    ASSERT_EQ(caretX, nameBounds.x + editor.inset() + font.charWidth('A') + font.spacing());
    const int caretY = nameBounds.y + editor.inset();
    for (int phase = 0; phase < 2; ++phase) {
        uint32_t before, after;
        std::vector<uint32_t> frame;
        do {
            before = tickCount();
            clearScreen();
            box.draw();
            frame = readFramePixels();
            after = tickCount();
        } while ((before % 1000 < 500) != (after % 1000 < 500) || (before % 1000 < 500) != (phase == 0));
        const uint32_t expected = phase == 0 ? 0x000000u : 0xFFFFFFu;
        EXPECT_EQ(rgbAt(frame, caretX, caretY), expected) << "at tick " << before;
        EXPECT_EQ(rgbAt(frame, caretX, nameBounds.bottom() - editor.inset() - 3), expected);
        EXPECT_NE(rgbAt(frame, caretX, nameBounds.bottom() - editor.inset() - 2), expected);
        if (phase == 0)
            waitSeconds(static_cast<float>(500 - after % 1000) / 1000.0f);
    }
}

// Nothing else asks for frames: the box asks for them itself while a key
// is held, so the key repeats as it would at the loop's pace.
TEST_F(TextboxTest, AHeldKeyRepeatsThoughNothingElseAsksForFrames)
{
    KtTextbox box(&font, fill, opaqueSelection, KtString("Alice"), nameBounds);
    box.selectAll();
    sendKeyDown(KeyEnd);
    sendKeyUp(KeyEnd);
    screen->steadyFrames = false;
    const float pressed = getSeconds();
    const float end = pressed + 1.6f; // repeats from 0.7 s on, every second frame
    platformPostMessage(keyDownMessage(0x08)); // Backspace, held
    runGame([&](int) {
        if (getSeconds() >= end)
            endLoop();
        else
            requestFrameWorkAt(end);
    });
    EXPECT_STREQ(box.text().c_str(), "") << "Alice lost one letter at the press and the rest by repeats";
    EXPECT_GE(screen->frames, 9) << "frames stopped while the key was held";
}

TEST_F(TextboxTest, WithoutAFontTheBoxSaysSoOnceAndTakesNoText)
{
    testing::internal::CaptureStderr();
    KtTextbox box(nullptr, fill, opaqueSelection, KtString("Alice"), nameBounds);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Initializing KtTextbox with a NULL font value.");
    EXPECT_EQ(box.core->editor.inset(), nameBounds.h / 2);
    box.selectAll();
    sendChar('x');
    EXPECT_STREQ(box.text().c_str(), "Alice");
    clearScreen();
    box.draw();
    EXPECT_EQ(rgbAt(readFramePixels(), nameBounds.x + 1, nameBounds.y + 1), 0x00FF00u);
}

// F11 switches full screen everywhere but in a text box that has the
// focus, where it is a key like any other: the window stays, the text too.
// Once Tab has taken the focus away, F11 switches again.
TEST_F(TextboxTest, F11DoesNothingWhileTheBoxHasTheFocus)
{
    constexpr int vkF11 = 0x7A, vkTab = 0x09;
    KtTextbox box(&font, fill, opaqueSelection, KtString("Alice"), nameBounds);
    box.selectAll();
    ASSERT_TRUE(box.core->takesTyping());
    windowProc(keyDownMessage(vkF11));
    windowProc(keyUpMessage(vkF11));
    EXPECT_FALSE(displayState.fullScreen) << "F11 switched while the player types";
    EXPECT_STREQ(box.text().c_str(), "Alice");

    windowProc(keyDownMessage(vkTab));
    windowProc(keyUpMessage(vkTab));
    ASSERT_FALSE(box.core->takesTyping());
    windowProc(keyDownMessage(vkF11));
    windowProc(keyUpMessage(vkF11));
    EXPECT_TRUE(displayState.fullScreen);
    EXPECT_FALSE(isKeyDown(KeyF11));
    leaveFullScreen();
}

} // namespace
