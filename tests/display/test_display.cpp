// The window and the main loop under the offscreen driver: fixed GL state,
// frame pacing, frames on demand, nested loops, closing and full screen.
#include "display/display.h"

#include "base/frame_requests.h"
#include "base/kt_events.h"
#include "base/utilities.h"
#include "platform/platform.h"
#include "tests/support/frame_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A layer that runs a script at each frame and logs what it sees.
class ScriptedLayer : public KtEvents {
public:
    std::function<void(int frame)> script;
    std::vector<std::string> log;
    std::vector<float> frameTimes;
    bool agreesToClose = true;
    int closeQuestions = 0;

    void onFrame() override
    {
        requestFrameWorkAt(getSeconds()); // frames at the loop's pace
        frameTimes.push_back(getSeconds());
        log.push_back("frame");
        if (script)
            script(static_cast<int>(frameTimes.size()) - 1);
    }
    void onMouseMove(int x, int) override { log.push_back("move " + std::to_string(x)); }
    bool onCloseQuery() override
    {
        ++closeQuestions;
        return agreesToClose;
    }
};

PlatformMessage moveTo(int x)
{
    PlatformMessage m;
    m.type = PlatformMessageType::MouseMove;
    m.x = x;
    return m;
}

PlatformMessage keyDown(int virtualKey)
{
    PlatformMessage m;
    m.type = PlatformMessageType::KeyDown;
    m.virtualKey = virtualKey;
    return m;
}

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createWindow(KtString("Umbergrid"), 800, 600, 32, 15);
        ASSERT_TRUE(platformHasGlContext()) << "no GL context under the offscreen driver";
        // Frames are counted from the start of each test.
        displayState.lastFrameTime = 0.0f;
    }
    void TearDown() override
    {
        setFrameObserver(nullptr, nullptr);
        setDrawSkippedFrames(false);
        destroyWindow();
    }
};

// Which due frames of a loop were drawn and which skipped, in order, with
// the draws of one layer and the redraws between them.
class DrawLog : public KtEvents {
public:
    std::function<void(int frame)> script;      // in onFrame
    std::function<void(int frame)> drawScript;  // in onDraw
    int frames = 0;
    std::function<void(FrameEvent)> observeScript; // as each event is told
    // One letter per event: D drawn, s skipped, R redrawn, A drawn in an
    // area, W the whole picture drawn to check an area frame with.
    std::string log;
    std::vector<int> drawnFrames;
    int draws = 0;

    DrawLog() { setFrameObserver(&DrawLog::observe, this); }
    void onFrame() override
    {
        requestFrameWorkAt(getSeconds()); // frames at the loop's pace
        if (script)
            script(frames);
        ++frames;
    }
    void onDraw() override
    {
        ++draws;
        if (drawScript)
            drawScript(frames - 1);
    }

private:
    static void observe(void* context, FrameEvent event)
    {
        auto* self = static_cast<DrawLog*>(context);
        const char letters[] = {'D', 's', 'R', 'A', 'W'}; // Drawn ... WholeForChecking
        self->log += letters[static_cast<int>(event)];
        if (event == FrameEvent::Drawn)
            self->drawnFrames.push_back(self->frames - 1);
        if (self->observeScript)
            self->observeScript(event);
    }
};

TEST_F(DisplayTest, FillRectCoversTheFlippedGlRows)
{
    clearScreen();
    fillRect(KtColour(0xFFFF0000), KtRect(10, 20, 30, 40));
    std::vector<uint32_t> frame = readFramePixels();
    // GL rows 540 ... 579 are client rows 20 ... 59.
    EXPECT_EQ(framePixel(frame, 10, 20) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(framePixel(frame, 39, 59) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(framePixel(frame, 40, 59) & 0xFFFFFF, 0u);
    EXPECT_EQ(framePixel(frame, 39, 60) & 0xFFFFFF, 0u);
    EXPECT_EQ(framePixel(frame, 9, 20) & 0xFFFFFF, 0u);
    EXPECT_EQ(framePixel(frame, 10, 19) & 0xFFFFFF, 0u);
}

TEST_F(DisplayTest, FillRectBlendsBelowFullAlpha)
{
    clearScreen();
    fillRect(KtColour(0x800000FF), KtRect(0, 0, 10, 10));
    uint32_t blue = framePixel(readFramePixels(), 5, 5) & 0xFF;
    EXPECT_NEAR(static_cast<int>(blue), 128, 2);
}

TEST_F(DisplayTest, FirstPassFramesAtOnceAndMessagesGoOnePerPass)
{
    ScriptedLayer layer;
    for (int x = 1; x <= 3; ++x)
        platformPostMessage(moveTo(x));
    layer.script = [](int frame) { if (frame == 1) endLoop(); };
    runLoop();
    std::vector<std::string> expected = {"move 1", "frame", "move 2", "move 3", "frame"};
    EXPECT_EQ(layer.log, expected);
}

TEST_F(DisplayTest, FramesComeAtFifteenPerSecond)
{
    ScriptedLayer layer;
    layer.script = [](int frame) { if (frame == 5) endLoop(); };
    runLoop();
    ASSERT_EQ(layer.frameTimes.size(), 6u);
    for (std::size_t i = 1; i < layer.frameTimes.size(); ++i)
        EXPECT_GE(layer.frameTimes[i] - layer.frameTimes[i - 1], 1.0f / 15 - 1e-4f);
}

TEST_F(DisplayTest, AnUnchangedPictureIsNotDrawnYetEveryFrameRunsAtItsPace)
{
    DrawLog layer;
    std::vector<float> times;
    layer.script = [&](int frame) {
        times.push_back(getSeconds());
        if (frame == 7)
            endLoop();
    };
    runLoop();
    EXPECT_EQ(layer.log, "Dsssssss");
    EXPECT_EQ(layer.draws, 1);
    EXPECT_EQ(displayState.framesDrawn, 1);
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 1.0f / 15 - 1e-4f) << "frames come no faster when nothing is drawn";
}

// Each thing that may change the picture, done in the onFrame of frame 2
// (before that frame is decided), and the frames that are then drawn.
TEST_F(DisplayTest, EveryChangeOfThePictureDrawsTheNextDueFrame)
{
    uint32_t watched = 1;
    watchPictureValue(&watched);
    std::unique_ptr<KtEvents> extra;
    struct Cause {
        const char* name;
        std::function<void()> act;
        const char* expected;
    };
    const Cause causes[] = {
        {"nothing", [] {}, "Dsssss"},
        // Handled in the pass after frame 2, so frame 3 draws.
        {"message", [] { platformPostMessage(keyDown(65)); }, "DssDss"},
        // Only what is drawn tells (the log draws nothing of the pointer).
        {"pointer move", [] { platformPostMessage(moveTo(7)); }, "Dsssss"},
        {"push", [&] { extra = std::make_unique<KtEvents>(); }, "DsDsss"},
        {"unlink", [&] { extra.reset(); }, "DsDsss"},
        {"move", [&] { extra->moveLayer(0); }, "DsDsss"},
        {"watched value", [&] { ++watched; }, "DsDsss"},
        {"request now", [] { requestFrameAt(getSeconds()); }, "DsDsss"},
        {"request in a day", [] { requestFrameAt(getSeconds() + 86400.0f); }, "Dsssss"},
        // Drawn at once; the due frame after it has nothing new to show.
        {"redraw", [] { redraw(); }, "DsRssss"},
    };
    for (const Cause& cause : causes) {
        // A layer below the log, for the causes that unlink or move it.
        if (std::string(cause.name) == "unlink" || std::string(cause.name) == "move")
            extra = std::make_unique<KtEvents>();
        DrawLog layer;
        layer.script = [&](int frame) {
            if (frame == 2)
                cause.act();
            if (frame == 5)
                endLoop();
        };
        runLoop();
        EXPECT_EQ(layer.log, cause.expected) << cause.name;
        extra.reset();
    }
    watchPictureValue(nullptr);
}

TEST_F(DisplayTest, ARequestComesDueAtItsMomentAndDrawingForgetsTheOthers)
{
    DrawLog layer;
    float requested = 0.0f;
    std::vector<float> drawTimes;
    layer.drawScript = [&](int) { drawTimes.push_back(getSeconds()); };
    layer.script = [&](int frame) {
        if (frame == 1) {
            requested = getSeconds() + 0.2f;
            requestFrameAt(requested + 0.5f); // met by the earlier one's frame
            requestFrameAt(requested);
            requestFrameAt(requested + 1.0f);
        }
        if (getSeconds() > requested + 1.2f && requested > 0.0f)
            endLoop();
    };
    runLoop();
    ASSERT_EQ(drawTimes.size(), 2u) << layer.log;
    EXPECT_GE(drawTimes[1], requested - 0.002f);
    EXPECT_LT(drawTimes[1], requested + 0.15f);
}

// A layer that asks for no frames: after the first, the loop sleeps until
// the one thing the case does asks for the next, then until the end.
TEST_F(DisplayTest, AnIdleLoopRunsAFrameOnlyWhenSomethingAsksForIt)
{
    const struct {
        const char* name;
        float after; // when the next frame is asked for
        std::function<void(float at)> ask;
    } cases[] = {
        {"work", 0.3f, [](float at) { requestFrameWorkAt(at); }},
        {"a picture", 0.3f, [](float at) { requestFrameAt(at); }},
        {"an area", 0.3f, [](float at) { requestAreaFrameAt(at, KtRect(5, 5, 10, 10)); }},
        {"a message", 0.0f, [](float) { platformPostMessage(keyDown('A')); }},
        {"a pointer move", 0.0f, [](float) { platformPostMessage(moveTo(7)); }},
    };
    for (const auto& c : cases) {
        struct Idle : KtEvents {
            std::vector<float> frameTimes;
            void onFrame() override { frameTimes.push_back(getSeconds()); }
        } layer;
        float asked = 0.0f, end = 0.0f;
        // Asks while the first frame draws, as a screen does.
        struct Script : KtEvents {
            std::function<void()> atFrame, atDraw;
            void onFrame() override { atFrame(); }
            void onDraw() override { atDraw(); }
        } script;
        script.atDraw = [&] {
            if (layer.frameTimes.size() != 1)
                return;
            asked = getSeconds() + c.after;
            end = getSeconds() + 0.8f;
            c.ask(asked);
            requestFrameWorkAt(end);
        };
        script.atFrame = [&] {
            if (end == 0.0f)
                return;
            if (getSeconds() >= end - 0.002f) // requests are met from a moment before
                endLoop();
            else
                requestFrameWorkAt(end);
        };
        runLoop();
        SCOPED_TRACE(c.name);
        ASSERT_EQ(layer.frameTimes.size(), 3u) << "the first, the one asked for, the end";
        EXPECT_GE(layer.frameTimes[1], asked - 0.002f);
        EXPECT_LT(layer.frameTimes[1], asked + 0.2f);
        EXPECT_GE(layer.frameTimes[2], end - 0.002f);
        displayState.lastFrameTime = 0.0f;
    }
}

TEST_F(DisplayTest, APictureThatKeepsChangingAsksAgainWhileItDraws)
{
    DrawLog layer;
    float asked = 0.0f;      // the moment the last draw asked for
    float askedBefore = 0.0f; // the same, as the current frame began
    float frameBegan = 0.0f;  // when the current frame's onFrame ran
    std::string expected;     // the letter each frame must have, '?' either
    layer.drawScript = [&](int) {
        asked = getSeconds() + 0.1f;
        requestFrameAt(asked);
    };
    layer.script = [&](int frame) {
        frameBegan = getSeconds();
        askedBefore = asked;
        if (frame == 8)
            endLoop();
    };
    layer.observeScript = [&](FrameEvent) {
        // The frame is decided between its onFrame and this call. Each
        // draw asks again, so a frame draws once the last ask is due.
        if (expected.empty() || frameBegan >= askedBefore)
            expected += 'D';
        else
            expected += getSeconds() < askedBefore ? 's' : '?';
    };
    runLoop();
    ASSERT_EQ(layer.log.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i] == '?')
            expected[i] = layer.log[i];
    EXPECT_EQ(layer.log, expected);
    // Frames come every 1/15 s, so on time every second one draws.
    EXPECT_GE(std::count(layer.log.begin(), layer.log.end(), 'D'), 3) << layer.log;
}

// A frame asked for in an area only: the first such frame is drawn whole
// and kept, the next one drawn over that copy, with only the area redrawn.
// The background here changes without notice (which a real screen must
// not do) to show which pixels were drawn anew.
TEST_F(DisplayTest, AnAreaFrameRedrawsOnlyItsAreaOverTheLastFrameKept)
{
    for (bool checking : {false, true}) {
        setDrawSkippedFrames(checking);
        const KtRect area(100, 100, 20, 10);
        uint32_t background = 0xFF000080;
        uint32_t square = 0xFF00FF00;
        std::vector<std::vector<uint32_t>> drawn; // each frame told, as drawn
        const long inAreaBefore = displayState.framesDrawnInArea;
        DrawLog layer;
        layer.drawScript = [&](int frame) {
            fillRect(KtColour(background), KtRect(0, 0, 800, 600));
            fillRect(KtColour(square), area);
            if (frame == 2 || frame == 3)
                requestAreaFrameAt(getSeconds(), area);
        };
        layer.observeScript = [&](FrameEvent event) {
            if (event != FrameEvent::Skipped)
                drawn.push_back(readFramePixels());
        };
        layer.script = [&](int frame) {
            background = 0xFF800000 + static_cast<uint32_t>(frame);
            square = 0xFF00FF00 + static_cast<uint32_t>(frame);
            if (frame == 1)
                platformPostMessage(keyDown(65)); // frame 2 is drawn whole
            if (frame == 5)
                endLoop();
        };
        runLoop();
        // Frame 0 whole; frame 2 whole for the message; frame 3, the first
        // asked for in an area, whole and kept; frame 4 in its area over
        // frame 3, checked against the whole picture.
        EXPECT_EQ(layer.log, checking ? "DsDDWAs" : "DsDDAs");
        ASSERT_EQ(drawn.size(), checking ? 5u : 4u);
        const std::vector<uint32_t>& areaFrame = drawn.back();
        EXPECT_EQ(framePixel(areaFrame, 110, 105), 0xFF00FF04u) << "the area is drawn anew";
        EXPECT_EQ(framePixel(areaFrame, 400, 300), 0xFF800003u) << "the rest is the last frame's";
        EXPECT_EQ(framePixel(areaFrame, 90, 95), 0xFF800003u) << "and so is what lies well outside the area";
        if (checking) {
            EXPECT_EQ(framePixel(drawn[3], 400, 300), 0xFF800004u) << "the check draws the whole picture";
        }
        EXPECT_EQ(displayState.framesDrawnInArea - inAreaBefore, 1);
    }
}

// A layer with one button-like square, lit while the pointer is over it.
class HoverSquare : public DrawLog {
public:
    KtPoint pointer;
    const KtRect square{10, 10, 40, 40};
    void onMouseMove(int x, int y) override { pointer.set(x, y); }
    void onDraw() override
    {
        DrawLog::onDraw();
        fillRect(KtColour(square.contains(pointer) ? 0xFFFFFF00 : 0xFF0000FF), square);
    }
};

// A pointer move draws the next due frame only when it changes what the
// layers draw: into the square and out of it, not within or outside it,
// nor out and back in before the frame is due. Each skipped frame is drawn
// for checking too, and so proved unchanged.
TEST_F(DisplayTest, APointerMoveDrawsOnlyWhenWhatIsDrawnChanges)
{
    setDrawSkippedFrames(true);
    HoverSquare layer;
    std::vector<uint8_t> presented, checked;
    int stale = 0;
    layer.observeScript = [&](FrameEvent event) {
        if (event == FrameEvent::Skipped) {
            readRawFrame(checked);
            stale += checked != presented;
        } else {
            readRawFrame(presented);
        }
    };
    auto moveBy = [](int x, int y) {
        PlatformMessage m = moveTo(x);
        m.y = y;
        platformPostMessage(m);
    };
    layer.script = [&](int frame) {
        switch (frame) {
        case 1: moveBy(300, 300); break;                  // outside to outside
        case 2: moveBy(20, 20); break;                    // in: lit
        case 3: moveBy(30, 30); break;                    // within
        case 4: moveBy(300, 20); moveBy(25, 25); break;   // out and back in
        case 5: moveBy(100, 20); moveBy(200, 20); break;  // out: unlit
        case 7: endLoop(); break;
        default: break;
        }
    };
    runLoop();
    // Where the window shows an area alone, the changes are drawn there.
    std::string drawn;
    for (char event : layer.log)
        if (event != 'W')
            drawn += event == 'A' ? 'D' : event;
    EXPECT_EQ(drawn, "DssDssDs") << layer.log;
    EXPECT_EQ(stale, 0);
}

TEST_F(DisplayTest, SkippedFramesCanBeDrawnForCheckingWithoutChangingWhatIsDrawn)
{
    setDrawSkippedFrames(true);
    DrawLog layer;
    bool clockHeld = true;
    layer.drawScript = [&](int frame) {
        float first = getSeconds();
        for (int i = 0; i < 1000; ++i)
            clockHeld &= frame == 0 || getSeconds() == first;
        // A request made while drawing only for checking is not kept.
        if (frame == 3)
            requestFrameAt(0.0f);
    };
    layer.script = [](int frame) { if (frame == 5) endLoop(); };
    runLoop();
    EXPECT_EQ(layer.log, "Dsssss");
    EXPECT_EQ(layer.draws, 6) << "every skipped frame is drawn for checking";
    EXPECT_TRUE(clockHeld) << "the clock runs on while a skipped frame is drawn";
    EXPECT_EQ(displayState.framesDrawn, 1);
}

TEST_F(DisplayTest, NestedLoopsEndInnermostFirstAndOnlyTheMainLoopAsks)
{
    ScriptedLayer layer;
    layer.agreesToClose = false;
    std::vector<int> depths;
    layer.script = [&](int frame) {
        depths.push_back(displayState.loopDepth);
        if (frame == 1) {
            runLoop(); // a dialog's loop, inside a handler
            depths.push_back(-1); // back in the handler after the nested loop
        }
        if (frame == 2)
            platformPostMessage([] { PlatformMessage m; m.type = PlatformMessageType::Close; return m; }());
        if (frame == 4) {
            endLoop(); // refused: the layer answers false
            layer.agreesToClose = true;
        }
        if (frame == 5)
            endLoop();
    };
    runLoop();
    EXPECT_EQ(depths, (std::vector<int>{1, 1, 2, -1, 1, 1, 1}));
    EXPECT_EQ(layer.closeQuestions, 2) << "the nested loop's close must not ask the layers";
    EXPECT_EQ(displayState.loopDepth, 0);
}

TEST_F(DisplayTest, FullScreenTogglesOnceAndComesBackAfterDeactivation)
{
    leaveFullScreen();
    EXPECT_FALSE(displayState.fullScreen);
    enterFullScreen();
    enterFullScreen();
    EXPECT_TRUE(displayState.fullScreen);

    PlatformMessage lost;
    lost.type = PlatformMessageType::ActivationLost;
    windowProc(lost);
    EXPECT_FALSE(displayState.fullScreen);
    EXPECT_TRUE(displayState.restoreFullScreen);
    EXPECT_TRUE(displayState.deactivated);

    PlatformMessage gained;
    gained.type = PlatformMessageType::ActivationGained;
    windowProc(gained);
    EXPECT_TRUE(displayState.fullScreen);
    EXPECT_FALSE(displayState.restoreFullScreen);
    EXPECT_FALSE(displayState.deactivated);
    EXPECT_TRUE(platformWindowVisible());

    leaveFullScreen();
    EXPECT_FALSE(displayState.fullScreen);
}

TEST_F(DisplayTest, KeyMessagesBecomeGameKeysAndRepeatsAreDropped)
{
    struct KeyLog : KtEvents {
        std::vector<int> downs, ups, chars;
        void onKeyDown(int code) override { downs.push_back(code); }
        void onKeyUp(int code) override { ups.push_back(code); }
        void onChar(int ch) override { chars.push_back(ch); }
    } keys;
    PlatformMessage m;
    m.type = PlatformMessageType::KeyDown;
    m.virtualKey = 37;
    m.extended = true;
    windowProc(m);
    m.repeat = true;
    windowProc(m);
    m.type = PlatformMessageType::KeyUp;
    m.repeat = false;
    windowProc(m);
    m.type = PlatformMessageType::Char;
    m.character = 'q';
    windowProc(m);
    // Controls (C0, DEL, C1) never reach the layers; every letter does,
    // Latin-1 or not, for the text box to keep or refuse.
    for (int character : {7, 31, 32, 126, 127, 0x85, 200, 0x20AC, 0x110000}) {
        m.character = character;
        windowProc(m);
    }
    EXPECT_EQ(keys.downs, std::vector<int>{KeyLeft});
    EXPECT_EQ(keys.ups, std::vector<int>{KeyLeft});
    EXPECT_EQ(keys.chars, (std::vector<int>{'q', 32, 126, 200, 0x20AC}));
}

TEST_F(DisplayTest, PointerMessagesReachTheTopLayerWithTheirButtonsAndDirection)
{
    struct PointerLog : KtEvents {
        std::vector<std::string> log;
        void onDraw() override { log.push_back("draw"); }
        void onMouseDown(int x, int y, int b) override { note("down", x, y, b); }
        void onMouseUp(int x, int y, int b) override { note("up", x, y, b); }
        void onMouseMove(int x, int y) override { note("move", x, y, 0); }
        void onMouseWheel(int x, int y, int zero, int direction) override
        {
            note("wheel", x, y, direction);
            log.back() += " " + std::to_string(zero);
        }
        void note(const char* what, int x, int y, int b)
        {
            log.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                          std::to_string(b));
        }
    } pointer;
    struct Step {
        PlatformMessageType type;
        int x, y, button, direction;
    };
    const Step steps[] = {
        {PlatformMessageType::MouseMove, 5, -3, 0, 0},
        {PlatformMessageType::MouseDown, 10, 20, 1, 0},
        {PlatformMessageType::MouseDown, 11, 21, 5, 0},
        {PlatformMessageType::MouseUp, 12, 22, 5, 0},
        {PlatformMessageType::MouseUp, 13, 23, 1, 0},
        {PlatformMessageType::MouseWheel, 30, 40, 0, -1},
        {PlatformMessageType::Redraw, 0, 0, 0, 0},
    };
    for (const Step& step : steps) {
        PlatformMessage m;
        m.type = step.type;
        m.x = step.x;
        m.y = step.y;
        m.button = step.button;
        m.wheelDirection = step.direction;
        windowProc(m);
    }
    std::vector<std::string> expected = {
        "move 5,-3 0", "down 10,20 1", "down 11,21 5", "up 12,22 5", "up 13,23 1", "wheel 30,40 -1 0", "draw",
    };
    EXPECT_EQ(pointer.log, expected);
}

} // namespace
