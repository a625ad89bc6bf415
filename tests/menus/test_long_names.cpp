// Long names where the game draws them: the menu's best-time list, the play
// screen's caption and the name entry each cut a name at the room it has,
// with an ellipsis, so that it never runs over the time, the caption or the
// box; the stored name keeps all its bytes.
#include "app/sudoku.h"
#include "profile/player_profile.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string longName(64, 'W');

// Whether two frames agree everywhere inside the area.
bool sameIn(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, const KtRect& area)
{
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (framePixel(a, x, y) != framePixel(b, x, y))
                return false;
    return true;
}

// Every best name of the game's combination, and the last name entered.
void setNames(Sudoku& game, const char* name)
{
    for (int place = 0; place < 3; ++place)
        setProfileName(game.profile.bestNames[PlayerProfile::bestTimeIndex(0, 0, place)], name);
    harness::gameChanged();
}

TEST(LongNames, AreCutWhereTheyAreDrawnAndKeptWhole)
{
    harness::useOwnSettingsFolder("long-names");
    {
        PlayerProfile stored;
        setProfileName(stored.playerName, longName.c_str());
        stored.bestTimes[PlayerProfile::bestTimeIndex(0, 0, 2)] = 0.0f; // any time qualifies
    }
    std::vector<uint32_t> longFrame;
    harness::ScriptedRun run;
    run.then([&](Sudoku& g) {
           setNames(g, longName.c_str());
           longFrame = harness::drawFrameNow();
           setNames(g, "");
           const std::vector<uint32_t> emptyFrame = harness::drawFrameNow();
           // The times' column and the gap before it, on the three rows.
           const int lineHeight = g.mainFont.textHeight(KtString());
           EXPECT_TRUE(sameIn(longFrame, emptyFrame, KtRect(506, 463, 294, 3 * lineHeight)))
               << "a name runs over the best times in the menu";
           setNames(g, longName.c_str());
           harness::clickAt(harness::centreOf(g.menuScreen.playRect));
       })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the board", 150)
        .then([&](Sudoku& g) {
            longFrame = harness::drawFrameNow();
            setNames(g, "");
            const std::vector<uint32_t> emptyFrame = harness::drawFrameNow();
            const int captionEnd = 185 + g.mainFont.textWidth(KtString("Classic (Easy)"));
            EXPECT_TRUE(sameIn(longFrame, emptyFrame, KtRect(0, 0, captionEnd + 16, 35)))
                << "a name runs over the caption";
            setNames(g, longName.c_str());
            EXPECT_EQ(std::string(g.profile.bestNames[0]), longName) << "the stored name lost bytes";
            harness::solveByClicks(g);
        })
        .waitFor([](Sudoku&) { return harness::openDialog() && harness::openDialog()->textbox; }, "the name entry",
                 150)
        .then([&](Sudoku&) {
            longFrame = harness::drawFrameNow();
            harness::typeText("A");
        })
        .then([&](Sudoku&) {
            const std::vector<uint32_t> shortFrame = harness::drawFrameNow();
            EXPECT_TRUE(sameIn(longFrame, shortFrame, KtRect(618, 300, 100, 50)))
                << "the name entry draws a name past its box";
            harness::pressKey(harness::vkEnter);
        })
        .waitFor([](Sudoku&) { return harness::openDialog() && !harness::openDialog()->textbox; }, "the question", 90)
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu")
        .then([](Sudoku&) { harness::closeWindow(); });

    EXPECT_TRUE(run.endsByItself().play(6));
}

} // namespace
