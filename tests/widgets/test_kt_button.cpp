// Buttons on the real layer stack: which press and release pairs click,
// the pause before the command, the images shown, and the ids.
#include "widgets/kt_button.h"

#include "base/utilities.h"
#include "tests/support/frame_capture.h"
#include "tests/widgets/widget_fixture.h"

#include <memory>

namespace {

const KtPoint yesPosition(300, 280);

std::unique_ptr<KtButton> yesButton()
{
    return std::make_unique<KtButton>(yesPosition, KtString("yes_button.png"), KtString("yes_down.png"),
                                      KtString("yes_highlight.png"));
}

// The colour at the middle of the rectangle once the button has drawn.
uint32_t drawnColour(const KtButton& button)
{
    clearScreen();
    button.draw();
    const KtRect& r = button.rect;
    return framePixel(readFramePixels(), r.x + r.w / 2, r.y + r.h / 2) & 0xFFFFFFu;
}

uint32_t drawnColour(const KtSprite& image, const KtRect& rect)
{
    clearScreen();
    image.drawStretched(rect);
    return framePixel(readFramePixels(), rect.x + rect.w / 2, rect.y + rect.h / 2) & 0xFFFFFFu;
}

using ButtonTest = WidgetTest;

TEST_F(ButtonTest, TakesTheNormalImagesRectangleAtItsPosition)
{
    auto button = yesButton();
    ASSERT_FALSE(button->normal.isEmpty());
    EXPECT_EQ(button->rect.x, yesPosition.x);
    EXPECT_EQ(button->rect.y, yesPosition.y);
    EXPECT_EQ(button->rect.w, button->normal.width());
    EXPECT_EQ(button->rect.h, button->normal.height());
    EXPECT_FALSE(button->pressSound.firstVoice()) << "a null sound name loads nothing";
}

// Press inside, move out, release outside; press outside, release inside:
// neither clicks, both releases go down, and outside the pressed button
// shows its normal image.
TEST_F(ButtonTest, APressAndReleaseOnDifferentSidesGiveNoCommand)
{
    auto button = yesButton();
    const KtRect r = button->rect;
    const uint32_t normal = drawnColour(button->normal, r);
    const uint32_t down = drawnColour(button->down, r);
    const uint32_t highlight = drawnColour(button->highlight, r);
    ASSERT_NE(normal, down);
    ASSERT_NE(normal, highlight);

    sendMouseDown(r.x, r.y, MouseLeft);
    EXPECT_EQ(drawnColour(*button), down);
    sendMouseMove(r.x - 1, r.y);
    EXPECT_EQ(drawnColour(*button), normal) << "pressed, with the pointer outside";
    sendMouseUp(r.x - 1, r.y, MouseLeft);

    sendMouseDown(r.right(), r.y, MouseLeft);
    sendMouseMove(r.right() - 1, r.bottom() - 1);
    EXPECT_EQ(drawnColour(*button), highlight);
    sendMouseUp(r.right() - 1, r.bottom() - 1, MouseLeft);

    std::vector<std::string> expected = {
        "move 299 280", "up 299 280 1", "down 422 280 1", "move 421 319", "up 421 319 1",
    };
    EXPECT_EQ(screen->inputs, expected);
}

// The released image is presented, the game stands still for a quarter of
// a second, and only then the command goes down the stack; what was pressed
// meanwhile is gone.
TEST_F(ButtonTest, TheCommandComesAQuarterSecondAfterTheRelease)
{
    auto button = yesButton();
    const KtRect r = button->rect;
    sendMouseDown(r.x + 5, r.y + 5, MouseLeft);
    platformPostMessage(mouseMessage(PlatformMessageType::MouseDown, 10, 10));
    platformPostMessage(charMessage('x'));
    const int drawsBefore = screen->draws;
    const float released = getSeconds();
    sendMouseUp(r.x + 5, r.y + 5, MouseLeft);
    const float commanded = getSeconds();

    EXPECT_EQ(screen->inputs, std::vector<std::string>{"command " + std::to_string(button->id)});
    EXPECT_GE(commanded - released, 0.25f);
    EXPECT_LT(commanded - released, 0.5f);
    EXPECT_EQ(screen->draws, drawsBefore + 1) << "the released button is shown before the pause";
    EXPECT_FALSE(button->core->pressed);
    PlatformMessage left;
    EXPECT_FALSE(platformNextMessage(left, 0.0)) << "input queued during the pause must be dropped";
}

TEST_F(ButtonTest, IdsKeepCountingOverTheRun)
{
    int32_t first;
    {
        auto a = yesButton();
        auto b = yesButton();
        first = a->id;
        EXPECT_EQ(b->id, first + 1);
    }
    auto c = yesButton();
    EXPECT_EQ(c->id, first + 2) << "ids are never reused";
    EXPECT_EQ(lastButtonId(), c->id);
}

} // namespace
