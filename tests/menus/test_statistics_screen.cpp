// The statistics card, opened by S or the menu's button through the
// message path:
// with a prepared history the figures and a bar for each of the latest
// games, the median as a line across them; for a new player the empty
// state and no bar. With UMBERGRID_SCREENS set, both are saved as
// screenshots (statistics.png, statistics-empty.png).
#include "app/sudoku.h"
#include "display/display.h"
#include "menus/settings_dialog.h"
#include "menus/statistics_screen.h"
#include "platform/state_files.h"
#include "stats/calendar_day.h"
#include "stats/statistics_file.h"
#include "stats/statistics_store.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int vkS = 0x53, vkA = 0x41, vkTab = 0x09;
constexpr KtRect chartArea{410, 222, 230, 124}; // where the card draws its chart
constexpr uint32_t barRgb = 0xD9A566;
constexpr uint32_t medianRgb = 0xF4EBD0;

// Twenty Classic Easy games over the last fortnight, getting faster, two
// hinted.
GameStatistics preparedHistory()
{
    GameStatistics statistics;
    for (int game = 0; game < 20; ++game) {
        countStart(statistics, PuzzleKind::Classic, Difficulty::Easy);
        const uint32_t seconds = 900 - 30 * game + (game % 3) * 70;
        countSolve(statistics, PuzzleKind::Classic, Difficulty::Easy, seconds * 1000, game % 7 == 3,
                   today() - 13 + game * 2 / 3);
    }
    countStart(statistics, PuzzleKind::Classic, Difficulty::Easy);
    return statistics;
}

uint32_t rgbAt(const std::vector<uint32_t>& frame, int x, int y)
{
    return frame[static_cast<std::size_t>(y) * 800 + x] & 0xFFFFFF;
}

StatisticsCard* cardOnTop()
{
    for (KtEvents* layer = topLayer(); layer; layer = layer->layerBelow())
        if (auto* card = dynamic_cast<StatisticsCard*>(layer))
            return card;
    return nullptr;
}

bool cardOpen(Sudoku&)
{
    return cardOnTop() != nullptr;
}

bool cardClosed(Sudoku&)
{
    return cardOnTop() == nullptr;
}

int barPixels(const std::vector<uint32_t>& frame)
{
    int count = 0;
    for (int y = chartArea.y; y < chartArea.y + chartArea.h; ++y)
        for (int x = chartArea.x; x < chartArea.x + chartArea.w; ++x)
            count += rgbAt(frame, x, y) == barRgb;
    return count;
}

TEST(StatisticsScreen, SOrTheButtonOpensTheFiguresAndChartOrTheEmptyState)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    harness::ScriptedRun run;
    run.waitFor([](Sudoku& g) { return g.state == StateMenu; }, "the menu", 300)
        .then([](Sudoku& g) {
            g.profile.kind = 0;
            // (Games an earlier test of the same process solved are not this
            // new player's.)
            g.statistics = GameStatistics();
            harness::pressKey(vkS);
        })
        .waitFor(cardOpen, "the empty statistics")
        .then([](Sudoku&) {
            const std::vector<uint32_t> frame = harness::drawFrameNow();
            EXPECT_EQ(barPixels(frame), 0) << "a chart for a player who solved nothing";
            harness::saveScreenshot("statistics-empty");
            harness::pressKey(harness::vkEscape);
        })
        .waitFor(cardClosed, "the menu again")
        .then([](Sudoku& g) {
            g.statistics = preparedHistory();
            harness::pressKey(vkS);
        })
        .waitFor(cardOpen, "the statistics")
        .then([](Sudoku& g) {
            const std::vector<uint32_t> frame = harness::drawFrameNow();
            const TimeChart chart = timeChartOf(g.statistics.row(PuzzleKind::Classic, Difficulty::Easy).recent,
                                                chartArea);
            ASSERT_EQ(chart.bars.size(), 20u);
            for (std::size_t i = 0; i < chart.bars.size(); ++i) {
                const KtRect& bar = chart.bars[i];
                const int y = bar.y + bar.h - 1; // below the median line wherever it runs
                if (chart.unaided[i])
                    EXPECT_EQ(rgbAt(frame, bar.x + bar.w / 2, y), barRgb) << "bar " << i;
                else
                    EXPECT_NE(rgbAt(frame, bar.x + bar.w / 2, y), barRgb) << "a hinted game drawn as unaided " << i;
            }
            EXPECT_GT(chart.bars[0].h, chart.bars[19].h) << "the first, slower game stands taller";
            EXPECT_EQ(rgbAt(frame, chartArea.x + chartArea.w - 1, chart.medianY), medianRgb) << "no median line";
            harness::saveScreenshot("statistics");
            harness::pressKey(harness::vkEnter);
        })
        .waitFor(cardClosed, "the menu after Done")
        .then([](Sudoku& g) {
            EXPECT_EQ(g.state, StateMenu);
            harness::clickAt(harness::centreOf(g.menuScreen.statisticsRect));
        })
        .waitFor(cardOpen, "the statistics from the menu's button")
        .then([](Sudoku&) {
            EXPECT_GT(barPixels(harness::drawFrameNow()), 0) << "the button opened something else";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor(cardClosed, "the menu after Escape")
        .then([](Sudoku&) { harness::closeWindow(); });
    EXPECT_TRUE(run.play(5));
}

// The prepared history and six Random Hard puzzles of the day on the last
// six days, one hinted.
GameStatistics historyOfTwoLevels()
{
    GameStatistics statistics = preparedHistory();
    for (int game = 0; game < 6; ++game) {
        const uint32_t milliseconds = (1500 + 100 * game) * 1000;
        const int32_t day = today() - 5 + game;
        countStart(statistics, PuzzleKind::Random, Difficulty::Hard);
        countSolve(statistics, PuzzleKind::Random, Difficulty::Hard, milliseconds, game == 2, day);
        countDailySolve(statistics, day, PuzzleKind::Random, Difficulty::Hard, milliseconds, game == 2);
    }
    return statistics;
}

// Whether the frame shows the chart of the games: each bar's foot in the
// colour of an unaided game, or not in it for a hinted one.
bool chartShown(const std::vector<uint32_t>& frame, const std::vector<SolvedGame>& games)
{
    const TimeChart chart = timeChartOf(games, chartArea);
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const KtRect& bar = chart.bars[i];
        if ((rgbAt(frame, bar.x + bar.w / 2, bar.y + bar.h - 1) == barRgb) != chart.unaided[i])
            return false;
    }
    return !chart.bars.empty();
}

// The card's switch, by a click, by A and by the focus, between the kind
// and level chosen and all games: the chart of the latest games of all
// kinds and levels, and back.
TEST(StatisticsScreen, TheSwitchShowsAllGamesAndBack)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const auto levelGames = [](Sudoku& g) { return g.statistics.row(PuzzleKind::Classic, Difficulty::Easy).recent; };
    const auto allGames = [](Sudoku& g) { return totalStatistics(g.statistics).recent; };
    harness::ScriptedRun run;
    run.waitFor([](Sudoku& g) { return g.state == StateMenu; }, "the menu", 300)
        .then([](Sudoku& g) {
            g.profile.kind = 0;
            g.statistics = historyOfTwoLevels();
            harness::pressKey(vkS);
        })
        .waitFor(cardOpen, "the statistics")
        .then([&](Sudoku& g) {
            EXPECT_FALSE(cardOnTop()->showingAll);
            const std::vector<uint32_t> frame = harness::drawFrameNow();
            EXPECT_TRUE(chartShown(frame, levelGames(g))) << "not Classic Easy's chart";
            EXPECT_FALSE(chartShown(frame, allGames(g))) << "all games' chart at first";
            harness::pressKey(vkA);
        })
        .skipFrames(2)
        .then([&](Sudoku& g) {
            ASSERT_TRUE(cardOnTop()->showingAll) << "A did not switch to all games";
            const std::vector<uint32_t> frame = harness::drawFrameNow();
            EXPECT_EQ(allGames(g).size(), 26u);
            EXPECT_TRUE(chartShown(frame, allGames(g))) << "not the chart of all games";
            harness::saveScreenshot("statistics-all");
            harness::clickAt(harness::centreOf(cardOnTop()->levelButton.rect));
        })
        .skipFrames(2)
        .then([&](Sudoku& g) {
            ASSERT_FALSE(cardOnTop()->showingAll) << "the click did not switch back";
            EXPECT_TRUE(chartShown(harness::drawFrameNow(), levelGames(g)));
            harness::pressKey(vkTab);
            harness::pressKey(harness::vkEnter);
        })
        .skipFrames(2)
        .then([](Sudoku&) {
            ASSERT_NE(cardOnTop(), nullptr) << "Enter on the focused switch closed the card";
            EXPECT_TRUE(cardOnTop()->showingAll) << "Tab and Enter did not press the switch";
            harness::clickAt(harness::centreOf(cardOnTop()->done.rect));
        })
        .waitFor(cardClosed, "the menu after Done")
        .then([](Sudoku&) { harness::closeWindow(); });
    EXPECT_TRUE(run.play(5));
}

// The window's close while the card is up ends the card alone, as it ends
// any dialog: the menu goes on.
TEST(StatisticsScreen, TheWindowsCloseEndsOnlyTheCard)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    harness::ScriptedRun run;
    run.waitFor([](Sudoku& g) { return g.state == StateMenu; }, "the menu", 300)
        .then([](Sudoku&) { harness::pressKey(vkS); })
        .waitFor(cardOpen, "the statistics")
        .then([](Sudoku&) { harness::closeWindow(); })
        .waitFor(cardClosed, "the card to close")
        .skipFrames(2)
        .then([](Sudoku& g) {
            EXPECT_EQ(g.state, StateMenu);
            EXPECT_EQ(displayState.loopDepth, 1) << "closing the card ended the game";
            harness::closeWindow();
        })
        .endsByItself();
    EXPECT_TRUE(run.play(5));
}

SettingsDialog* settingsOnTop()
{
    return dynamic_cast<SettingsDialog*>(topLayer());
}

// Clear statistics in the settings asks first: No keeps the record, Yes
// empties it and stores the empty record at once, and the card then shows
// a new player's empty state.
TEST(StatisticsScreen, ClearStatisticsAsksThenEmptiesTheStoredRecord)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    harness::ScriptedRun run;
    run.waitFor([](Sudoku& g) { return g.state == StateMenu; }, "the menu", 300)
        .then([](Sudoku& g) {
            g.profile.kind = 0;
            g.statistics = preparedHistory();
            ASSERT_TRUE(saveStatistics(g.statistics));
            g.profile.bestTimes[0] = 12.0f;
            harness::clickAt(harness::centreOf(g.menuScreen.settingsRect));
        })
        .waitFor([](Sudoku&) { return settingsOnTop() != nullptr; }, "the settings")
        .then([](Sudoku&) { harness::clickAt(harness::centreOf(settingsOnTop()->clearStatisticsRect)); })
        .waitFor(harness::dialogOpen, "the question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); }) // no
        .waitFor([](Sudoku&) { return settingsOnTop() != nullptr; }, "the settings again")
        .then([](Sudoku& g) {
            EXPECT_EQ(g.statistics, preparedHistory()) << "No cleared the record";
            EXPECT_EQ(loadStatistics(), preparedHistory()) << "No changed the stored record";
            harness::clickAt(harness::centreOf(settingsOnTop()->clearStatisticsRect));
        })
        .waitFor(harness::dialogOpen, "the question again")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // yes
        .waitFor([](Sudoku&) { return settingsOnTop() != nullptr; }, "the settings after yes")
        .then([](Sudoku& g) {
            EXPECT_EQ(g.statistics, GameStatistics{}) << "yes left games in the record";
            std::ifstream file(stateFilePath(statisticsFileName, GameFolder::Data), std::ios::binary);
            const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_EQ(stored, writeStatisticsText(GameStatistics{})) << "the empty record was not stored";
            EXPECT_EQ(g.profile.bestTimes[0], 12.0f) << "clearing the statistics touched the best times";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku&) { return settingsOnTop() == nullptr; }, "the menu")
        .then([](Sudoku&) { harness::pressKey(vkS); })
        .waitFor(cardOpen, "the statistics")
        .then([](Sudoku&) {
            EXPECT_EQ(barPixels(harness::drawFrameNow()), 0) << "a chart after the record was cleared";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor(cardClosed, "the menu again")
        .then([](Sudoku&) { harness::closeWindow(); });
    EXPECT_TRUE(run.play(5));
}

} // namespace
