// The layer stack, the send and broadcast functions, held-input bookkeeping
// and the key table.
#include "base/kt_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every event any recording layer sees, in order, as "name:event args".
std::vector<std::string> journal;

// A layer that writes each event it gets to the journal under its own name, so one list shows both
// which layers were reached and in what order. It can pass input on to the layer below, as a
// widget does, and can refuse to close. No test pushes it by hand: constructing it puts it on top
// of the stack and destroying it takes it off.
class RecordingLayer : public KtEvents {
public:
    // By default a layer keeps its input to itself and agrees to close.
    explicit RecordingLayer(std::string layerName, bool forwards = false, bool closes = true)
        : name(std::move(layerName)), forwardsInput(forwards), agreesToClose(closes) {}

    void onDraw() override { note("draw"); }
    void onFrame() override { note("frame"); }
    void onActivate() override { note("activate"); }
    void onDeactivate() override { note("deactivate"); }
    bool onCloseQuery() override { note("close?"); return agreesToClose; }
    void onKeyDown(int code) override
    {
        // The note comes before the forwarding, so the journal lists the upper layer first.
        note("down " + std::to_string(code));
        if (forwardsInput)
            forwardKeyDown(code);
    }
    void onKeyUp(int code) override
    {
        note("up " + std::to_string(code));
        if (forwardsInput)
            forwardKeyUp(code);
    }
    void onMouseDown(int x, int y, int button) override
    {
        note("mdown " + std::to_string(button));
        if (forwardsInput)
            forwardMouseDown(x, y, button);
    }
    void onMouseUp(int x, int y, int button) override
    {
        // Only the release notes its position, so the held-input cases can also check where a
        // release is placed that no script step sent.
        note("mup " + std::to_string(button) + "@" + std::to_string(x) + "," + std::to_string(y));
        if (forwardsInput)
            forwardMouseUp(x, y, button);
    }

private:
    void note(const std::string& event) { journal.push_back(name + ":" + event); }

    std::string name;
    bool forwardsInput;
    bool agreesToClose;
};

// Layers are locals of the test bodies, so they are gone before TearDown looks at the stack. One
// left behind would receive the next test's events.
class LayerStackTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void TearDown() override { EXPECT_EQ(topLayer(), nullptr) << "a test left layers on the stack"; }
};

// Follows the links from the top down. Together with walkUp it checks both directions of the
// chain, since a move could mend one link and leave the other stale.
std::vector<KtEvents*> walkDown()
{
    std::vector<KtEvents*> layers;
    for (KtEvents* l = topLayer(); l; l = l->layerBelow())
        layers.push_back(l);
    return layers;
}

std::vector<KtEvents*> walkUp()
{
    std::vector<KtEvents*> layers;
    for (KtEvents* l = bottomLayer(); l; l = l->layerAbove())
        layers.push_back(l);
    return layers;
}

TEST_F(LayerStackTest, BroadcastsVisitLayersInTheirOrder)
{
    // The layer constructed first lies underneath, so bottom has to be declared before top.
    RecordingLayer bottom("bottom"), top("top");
    drawLayers();
    frameLayers();
    activateLayers();
    deactivateLayers();
    EXPECT_TRUE(queryCloseLayers());
    // Drawing and frames run from the bottom up, so upper layers paint over lower ones;
    // activation, deactivation and the close question run from the top down.
    std::vector<std::string> expected = {
        "bottom:draw", "top:draw", "bottom:frame", "top:frame",
        "top:activate", "bottom:activate", "top:deactivate", "bottom:deactivate",
        "top:close?", "bottom:close?",
    };
    EXPECT_EQ(journal, expected);
}

// A layer that opens another one, as a handler that builds a dialog does.
class OpeningLayer : public RecordingLayer {
public:
    using RecordingLayer::RecordingLayer;
    void onDraw() override { RecordingLayer::onDraw(); open(); }
    void onActivate() override { RecordingLayer::onActivate(); open(); }
    std::unique_ptr<RecordingLayer> opened;

private:
    // Opens a layer on the first call only; a second broadcast would otherwise replace the opened
    // layer while the stack is being walked.
    void open()
    {
        if (!opened)
            opened = std::make_unique<RecordingLayer>("opened");
    }
};

// The new layer lands above its opener. A walk going up still has that place ahead of it and
// visits the new layer next, while a walk going down has already passed it.
TEST_F(LayerStackTest, ALayerPushedDuringABroadcastIsVisitedOnlyBottomUp)
{
    {
        OpeningLayer opener("opener");
        drawLayers();
        EXPECT_EQ(journal, (std::vector<std::string>{"opener:draw", "opened:draw"}));
    }
    // Both layers of the first block are gone here, but their entries are still in the journal.
    journal.clear();
    {
        OpeningLayer opener("opener");
        activateLayers();
        EXPECT_EQ(journal, std::vector<std::string>{"opener:activate"});
    }
}

TEST_F(LayerStackTest, RefusedCloseStopsTheQuestion)
{
    // The top layer refuses, so the bottom one must not be asked at all.
    RecordingLayer bottom("bottom"), top("top", false, false);
    EXPECT_FALSE(queryCloseLayers());
    EXPECT_EQ(journal, std::vector<std::string>{"top:close?"});
}

TEST_F(LayerStackTest, InputGoesToTheTopAndWidgetsForwardIt)
{
    RecordingLayer screen("screen");
    {
        RecordingLayer widget("widget", true);
        RecordingLayer dialog("dialog");
        sendKeyDown(12);
        sendKeyUp(12);
        EXPECT_EQ(journal, (std::vector<std::string>{"dialog:down 12", "dialog:up 12"}));
        // The dialog is already on top, so this move must leave the order as it is.
        dialog.moveLayer(0);
        journal.clear();
        // The order from the top is now widget, dialog, screen. The widget notes key 13 and
        // forwards it to the dialog, which does not forward, so the screen never sees it.
        widget.moveLayer(0);
        sendKeyDown(13);
        EXPECT_EQ(journal, (std::vector<std::string>{"widget:down 13", "dialog:down 13"}));
        // Releases key 13 so that it is not held when the block ends.
        sendKeyUp(13);
    }
    EXPECT_EQ(topLayer(), &screen);
}

TEST_F(LayerStackTest, MoveLayerOfAMiddleLayerKeepsBothLinksConsistent)
{
    // From the top the order is c, b, a, which makes b the middle layer with a neighbour on each
    // side to be joined when it leaves.
    RecordingLayer a("a"), b("b"), c("c");
    b.moveLayer(0);
    EXPECT_EQ(walkDown(), (std::vector<KtEvents*>{&b, &c, &a}));
    EXPECT_EQ(walkUp(), (std::vector<KtEvents*>{&a, &c, &b}));
    // Moving the layer that is already on top must change nothing, and above all not link it to
    // itself.
    b.moveLayer(0);
    EXPECT_EQ(walkDown(), (std::vector<KtEvents*>{&b, &c, &a}));
    // Now the bottom layer moves, so the bottom of the stack has to pass to c.
    a.moveLayer(0);
    EXPECT_EQ(walkUp(), (std::vector<KtEvents*>{&c, &b, &a}));
    EXPECT_EQ(bottomLayer(), &c);
}

// With no layer to ask, both questions are answered with yes, and nothing may be remembered or
// delivered.
TEST_F(LayerStackTest, AnEmptyStackIgnoresEveryEvent)
{
    sendKeyDown(12);
    sendKeyUp(12);
    sendMouseDown(1, 2, 1);
    sendMouseUp(1, 2, 1);
    sendCommand(5);
    sendChar('a');
    drawLayers();
    EXPECT_TRUE(queryCloseLayers());
    EXPECT_TRUE(askAcceptChar(1, 'a'));
    freeInputLists();
    EXPECT_TRUE(journal.empty());
}

// Held-input cases: a script of presses and releases and the events the top
// layer must see.
struct HeldInputCase {
    const char* name;
    std::vector<std::string> script; // "kd N", "ku N", "md N", "mu N"
    std::vector<std::string> expected;
};

// Takes the journal clearing and the empty-stack check from LayerStackTest and runs them around
// every script.
class HeldInputTest : public LayerStackTest, public ::testing::WithParamInterface<HeldInputCase> {};

TEST_P(HeldInputTest, EveryPressGetsExactlyOneRelease)
{
    RecordingLayer layer("l");
    for (const std::string& step : GetParam().script) {
        // Skips the two letters and the space: "kd 12" gives the action kd and the value 12.
        int value = std::stoi(step.substr(3));
        std::string action = step.substr(0, 2);
        if (action == "kd") sendKeyDown(value);
        if (action == "ku") sendKeyUp(value);
        if (action == "md") sendMouseDown(7, 9, value);
        if (action == "mu") sendMouseUp(7, 9, value);
    }
    EXPECT_EQ(journal, GetParam().expected);
    // Leave nothing held for the next case.
    sendKeyUp(-1000);
    // No script presses -1000, so this counts as an unrecorded release and lets go of every button
    // still held. It comes after the comparison, so its events are not part of the expected list.
    sendMouseUp(0, 0, -1000);
}

// A release that matches no held input of its kind releases all of that kind, newest first. After
// kd 12, kd 13, md 1 the step ku 40 gives up 13 and up 12, while button 1 stays held. If nothing
// is held, as with a lone ku 12, no event is sent.
INSTANTIATE_TEST_SUITE_P(Cases, HeldInputTest, ::testing::Values(
    HeldInputCase{"PressAndRelease", {"kd 12", "ku 12"}, {"l:down 12", "l:up 12"}},
    HeldInputCase{"LostReleaseIsDeliveredBeforeTheNextPress", {"kd 12", "kd 12", "ku 12"},
                  {"l:down 12", "l:up 12", "l:down 12", "l:up 12"}},
    HeldInputCase{"UnrecordedReleaseReleasesEveryHeldKeyNewestFirst", {"kd 12", "kd 13", "md 1", "ku 40"},
                  {"l:down 12", "l:down 13", "l:mdown 1", "l:up 13", "l:up 12"}},
    HeldInputCase{"ReleaseOfANeverPressedKeyIsNotDelivered", {"ku 12"}, {}},
    HeldInputCase{"TwoButtonsReleasedInPressOrder", {"md 1", "md 2", "mu 1", "mu 2"},
                  {"l:mdown 1", "l:mdown 2", "l:mup 1@7,9", "l:mup 2@7,9"}},
    HeldInputCase{"TwoButtonsReleasedInReverseOrder", {"md 1", "md 2", "mu 2", "mu 1"},
                  {"l:mdown 1", "l:mdown 2", "l:mup 2@7,9", "l:mup 1@7,9"}},
    HeldInputCase{"LostButtonReleaseComesAtTheNewPress", {"md 2", "md 2"},
                  {"l:mdown 2", "l:mup 2@7,9", "l:mdown 2"}},
    HeldInputCase{"UnrecordedButtonReleaseReleasesEveryHeldButtonNewestFirst", {"md 1", "md 3", "kd 5", "mu 2"},
                  {"l:mdown 1", "l:mdown 3", "l:down 5", "l:mup 3@7,9", "l:mup 1@7,9"}},
    HeldInputCase{"KeysAndButtonsAreSeparateKinds", {"kd 1", "md 1", "mu 1", "ku 1"},
                  {"l:down 1", "l:mdown 1", "l:mup 1@7,9", "l:up 1"}}),
    [](const ::testing::TestParamInfo<HeldInputCase>& info) { return std::string(info.param.name); });

// Held input belongs to the stack that saw the press. If it outlived the last layer, the next
// stack would get a release for a key it never saw go down.
TEST_F(LayerStackTest, TheLastLayerGoingForgetsEveryHeldInput)
{
    {
        RecordingLayer first("first");
        sendKeyDown(20);
        EXPECT_TRUE(isKeyDown(20));
    }
    RecordingLayer second("second");
    EXPECT_FALSE(isKeyDown(20));
    journal.clear();
    sendKeyUp(20);
    EXPECT_TRUE(journal.empty()) << "a key held under the old stack was released under the new one";
}

struct KeyCase {
    int virtualKey;
    int code;
};

// Keys outside the table come out as minus the key minus one: 37 gives -38. The extra one keeps
// key 0 apart from a real code, as it gives -1. Extended keys carry 1000 more, so 13 gives 2 but
// 1013 gives 81.
TEST(TranslateKey, FollowsTheKeyTable)
{
    const KeyCase cases[] = {
        {27, 1}, {13, 2}, {8, 3}, {32, 4}, {9, 5}, {20, 6}, {16, 7}, {17, 8}, {1017, 8},
        {18, 9}, {1018, 9}, {1091, 11}, {65, 12}, {90, 37}, {48, 38}, {57, 47}, {192, 48},
        {189, 49}, {187, 50}, {219, 51}, {221, 52}, {220, 53}, {186, 54}, {222, 55},
        {188, 56}, {190, 57}, {191, 58}, {1045, 60}, {1046, 61}, {1036, 62}, {1035, 63},
        {1033, 64}, {1034, 65}, {1037, 66}, {1038, 67}, {1039, 68}, {1040, 69}, {96, 70},
        {105, 79}, {110, 80}, {1013, 81}, {107, 82}, {109, 83}, {1144, 85}, {1111, 87},
        {106, 88}, {112, 89}, {124, 101}, {145, 103}, {19, 104},
        // Only the extended form of the navigation keys is in the table: the
        // keypad's arrows without Num Lock come out negative.
        {37, -38}, {45, -46}, {46, -47}, {1091 - 1000, -92}, {0, -1}, {200, -201},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(translateKey(c.virtualKey), c.code) << "virtual key " << c.virtualKey;
}

TEST(TranslateKey, NeverProducesTheUnusedCodes)
{
    // The range covers the plain keys, the extended ones with 1000 added, and numbers well beyond
    // both.
    for (int vk = 0; vk < 2300; ++vk) {
        int code = translateKey(vk);
        EXPECT_TRUE(code != 10 && code != 59 && code != 84 && code != 86 && code != 102) << vk;
    }
}

} // namespace
