// The stock of ready puzzles in the running game, as a player meets it: Play
// takes a puzzle made already (so the board follows the loading second even
// when a search would take a minute), the stock's file no longer holds it
// once it is shown, a later start offers another, and a file that cannot be
// written without it keeps it from the board; a stock file that cannot be
// used is set aside with one line and the stock starts afresh.
#include "app/sudoku.h"
#include "platform/state_files.h"
#include "play/stock_file.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/stock_record.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using harness::ScriptedRun;

std::vector<uint8_t> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

StockRecord storedStock()
{
    const std::vector<uint8_t> bytes = fileBytes(stateFilePath(stockFileName));
    StockRecord record;
    const char* problem = nullptr;
    EXPECT_TRUE(decodeStockRecord(bytes.data(), bytes.size(), record, &problem)) << (problem ? problem : "");
    return record;
}

bool contains(const std::vector<PuzzleCode>& codes, const PuzzleCode& code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A search that would take a minute: a game that gets its puzzle in time
// got it from the stock.
bool searchForAMinute(const PuzzleCode&, PuzzleModel&, GenerationWatch& watch)
{
    for (int i = 0; i < 6000 && !watch.stopAsked.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return false;
}

bool playing(Sudoku& game) { return game.state == StatePlaying && !harness::openDialog(); }

bool codesPuzzleOnBoard(const Sudoku& game)
{
    PuzzleModel made;
    generateFromCode(game.code, made);
    return game.hasCode && std::memcmp(made.givens, game.puzzle.givens, sizeof made.givens) == 0 &&
           std::memcmp(made.zones, game.puzzle.zones, sizeof made.zones) == 0;
}

class StockedGames : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        removeStateFile(stockFileName);
        harness::usePuzzleStock(true);
    }
    void TearDown() override { harness::usePuzzleStock(false); }
};

TEST_F(StockedGames, APuzzleShownIsOffTheFileAndARestartOffersAnother)
{
    StockRecord before, taken;
    PuzzleCode shown;
    {
        ScriptedRun run;
        run.then([&](Sudoku& g) {
               g.playScreen.puzzleMaker = searchForAMinute;
               g.playScreen.stock.waitUntilMade();
               before = storedStock();
               EXPECT_EQ(before.stocked.size(), stockCapacity) << "a fresh stock is not filled";
               harness::clickAt(harness::centreOf(g.menuScreen.playRect));
           })
            .waitFor(
                [&](Sudoku& g) {
                    // The file as it is at the first frame of the board.
                    if (!playing(g))
                        return false;
                    taken = storedStock();
                    return true;
                },
                "the board", 150)
            .then([&](Sudoku& g) {
                shown = g.code;
                EXPECT_TRUE(codesPuzzleOnBoard(g)) << "the board does not hold its code's puzzle";
                EXPECT_TRUE(g.code.kind == PuzzleKind::Classic && g.code.difficulty == Difficulty::Easy);
                EXPECT_TRUE(contains(before.stocked, g.code)) << "the puzzle did not come from the stock";
                EXPECT_FALSE(contains(taken.stocked, g.code)) << "the file still offered the puzzle it showed";
                EXPECT_TRUE(contains(taken.used, g.code));
                EXPECT_EQ(taken.stocked.size(), stockCapacity) << "the stock was not topped up";
            });
        EXPECT_TRUE(run.play(11));
    }
    ScriptedRun again;
    again.then([](Sudoku& g) {
             g.playScreen.puzzleMaker = searchForAMinute;
             g.playScreen.stock.waitUntilMade();
             harness::clickAt(harness::centreOf(g.menuScreen.playRect));
         })
        .waitFor(playing, "the board again", 150)
        .then([&](Sudoku& g) {
            EXPECT_FALSE(g.code == shown) << "the puzzle was offered twice";
            EXPECT_TRUE(contains(taken.stocked, g.code)) << "the restart's puzzle did not come from the stock";
            EXPECT_TRUE(codesPuzzleOnBoard(g));
            const StockRecord now = storedStock();
            EXPECT_TRUE(contains(now.used, shown) && contains(now.used, g.code));
        });
    EXPECT_TRUE(again.play(12));
}

// The file cannot be replaced (a folder stands at its name): the stocked
// puzzle, which the file would still offer, is not shown; a fresh one is.
TEST_F(StockedGames, WhenTheFileCannotBeWrittenWithoutItTheTakenPuzzleIsNotShown)
{
    StockRecord stocked;
    ScriptedRun run;
    run.then([&](Sudoku& g) {
           g.playScreen.stock.waitUntilMade();
           stocked = g.playScreen.stock.record();
           const std::string file = stateFilePath(stockFileName);
           std::filesystem::remove(file);
           std::filesystem::create_directories(file + "/held");
           harness::clickAt(harness::centreOf(g.menuScreen.playRect));
       })
        .waitFor(playing, "the board", 150)
        .then([&](Sudoku& g) {
            EXPECT_FALSE(g.playScreen.lastStart.fromStock);
            EXPECT_FALSE(contains(stocked.stocked, g.code)) << "a puzzle the file still offers was shown";
            EXPECT_TRUE(codesPuzzleOnBoard(g));
            std::filesystem::remove_all(stateFilePath(stockFileName));
        });
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(run.play(14));
    ::testing::internal::GetCapturedStderr();
}

TEST_F(StockedGames, AStockFileThatCannotBeUsedIsSetAsideInOneLineAndTheStockStartsAfresh)
{
    const char garbage[] = "UGST\x01\x05\x00not codes at all";
    ASSERT_TRUE(writeStateFile(stockFileName, garbage, sizeof garbage - 1));
    const std::string file = stateFilePath(stockFileName);
    std::string said;
    ScriptedRun run;
    run.then([&](Sudoku& g) {
        said = ::testing::internal::GetCapturedStderr();
        g.playScreen.stock.waitUntilMade();
        EXPECT_EQ(g.playScreen.stock.made(PuzzleKind::Random, Difficulty::Extreme), stockPerLevel);
    });
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(run.play(13));
    EXPECT_EQ(said, "umbergrid: cannot use the puzzle stock \"" + file +
                        "\": it is not of the size its counts give; it is kept as \"" + file +
                        ".bad\" and the stock starts empty\n");
    const std::vector<uint8_t> aside = fileBytes(file + ".bad");
    EXPECT_EQ(std::string(aside.begin(), aside.end()), std::string(garbage, sizeof garbage - 1));
    EXPECT_EQ(storedStock().stocked.size(), stockCapacity);
}

} // namespace
