// The game in progress kept between runs, as a player meets it: every change
// on the play screen and the pause save it, quitting keeps it, the next start
// asks whether to continue it and Continue brings back the board, marks,
// history, choices and clock; Not now keeps it, shown in the menu by a
// Continue button, and Play asks before replacing it; the exit question's
// Main menu keeps it too; a solved board removes it; a
// file that cannot be continued is set aside with one line and told in a
// dialog before the menu; the clock is kept every 10 s without a move; a
// signal during a dialog ends the game with the profile saved and the game
// kept.
#include "app/sudoku.h"
#include "base/kt_events.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"
#include "menus/game_over.h"
#include "platform/platform.h"
#include "platform/state_files.h"
#include "play/play_rules.h"
#include "profile/game_options.h"
#include "play/saved_game.h"
#include "puzzle/puzzle_generator.h"
#include "tests/support/game_harness.h"
#include "widgets/kt_dialog.h"
#include "tests/support/player_actions.h"
#include "tests/support/screen_checks.h"
#include "tests/support/scripted_run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using harness::ScriptedRun;
namespace fs = std::filesystem;

// A path that cannot be opened gives an empty vector, because the stream then has nothing to
// iterate over. A missing file and an empty one therefore look the same to the callers.
std::vector<uint8_t> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string keptFile() { return stateFilePath(savedGameFileName); }
bool gameKept() { return !fileBytes(keptFile()).empty(); }
// While the game runs: once its writer has done what it was asked.
bool gameKept(Sudoku& game)
{
    game.playScreen.keptGameWriter.finish();
    return gameKept();
}

int undoDepth(const GameModel& game)
{
    return static_cast<int>(game.history.undoableCount());
}

// The kept file read back: whether it holds the game as it is in play, and
// its time.
struct KeptCheck {
    bool readable = false;
    // Stays false whenever readable is false.
    bool same = false;
    float seconds = 0.0f;
    PuzzleKind kind = PuzzleKind::Classic;
};

KeptCheck checkKept(Sudoku& game)
{
    game.playScreen.keptGameWriter.finish(); // the file is written on a thread of its own
    const std::vector<uint8_t> bytes = fileBytes(keptFile());
    GameModel back;
    SavedGameInfo info;
    std::string reason;
    KeptCheck check;
    check.readable = readSavedGame(bytes.data(), bytes.size(), back, info, reason);
    check.same = check.readable &&
                 std::memcmp(back.puzzle.cells, game.puzzle.cells, sizeof back.puzzle.cells) == 0 &&
                 back.selectedCell.x == game.selectedCell.x && back.selectedCell.y == game.selectedCell.y &&
                 back.selectedNumber == game.selectedNumber && back.noteMode == game.noteMode &&
                 back.difficulty == game.difficulty && undoDepth(back) == undoDepth(game);
    check.seconds = static_cast<float>(info.playedMilliseconds / 1000.0);
    check.kind = back.kind;
    return check;
}

// Two open cells of the board, in the lower rows clear of the dialog card.
std::vector<KtPoint> openCells(const Sudoku& game, int count)
{
    // Goes through row 7 from left to right, then row 8, and stops at count cells; fewer come back
    // if the two rows run out. Open means not given, whatever the player has put there, so a later
    // call in the same game returns the same cells in the same order.
    std::vector<KtPoint> cells;
    for (int y = 7; y < 9; ++y)
        for (int x = 0; x < 9 && static_cast<int>(cells.size()) < count; ++x)
            if (!game.puzzle.cell(x, y).given)
                cells.push_back(KtPoint(x, y));
    return cells;
}

// The state alone is not enough, since a dialog can be open over the board while the game is in
// play.
bool playing(Sudoku& game) { return game.state == StatePlaying && !harness::openDialog(); }

// The menu's Random tab and the Hard row, then Play.
void startRandomHard(ScriptedRun& run)
{
    // The tab has to be chosen before the game starts, so this step goes in ahead of those of
    // startGame.
    run.then([](Sudoku&) { harness::clickAt(KtPoint(400, 172)); });
    harness::startGame(run, 2);
}

TEST(KeptGame, EveryChangeAndThePauseSaveQuittingKeepsAndContinueBringsItAllBack)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<uint8_t> record;
    Cell cellsLeft[cellCount];
    int depthLeft = 0;
    float clockLeft = 0.0f;
    {
        ScriptedRun run;
        startRandomHard(run);
        run.then([](Sudoku& g) {
               EXPECT_EQ(g.profile.kind, 1);
               KeptCheck kept = checkKept(g);
               EXPECT_TRUE(kept.same) << "a new game is kept at once";
               EXPECT_EQ(kept.kind, PuzzleKind::Random);
               const std::vector<KtPoint> cells = openCells(g, 2);
               harness::placeByClick(g, cells[0].x, cells[0].y, 4);
           })
            .skipFrames(1)
            .then([](Sudoku& g) {
                EXPECT_TRUE(checkKept(g).same) << "a placement is kept";
                const std::vector<KtPoint> cells = openCells(g, 2);
                harness::placeByClick(g, cells[1].x, cells[1].y, 6, 2); // a mark
                harness::pressKey('T');                                // note mode
            })
            .skipFrames(1)
            .then([](Sudoku& g) {
                EXPECT_TRUE(checkKept(g).same) << "a mark and note mode are kept";
                EXPECT_EQ(g.noteMode, NoteMode::Corner);
                harness::pressKey(harness::vkZ);
            })
            .skipFrames(1)
            .then([](Sudoku& g) {
                EXPECT_TRUE(checkKept(g).same) << "an undo is kept";
                harness::pressKey(harness::vkSpace);
            })
            .waitFor(harness::dialogOpen, "the pause")
            .then([](Sudoku& g) {
                const KeptCheck kept = checkKept(g);
                EXPECT_TRUE(kept.same);
                EXPECT_NEAR(kept.seconds, g.playScreen.playedSeconds(), 0.01f) << "the pause keeps the time";
                harness::pressKey(harness::vkEnter);
            })
            .waitFor(playing, "the board again")
            .then([&](Sudoku& g) {
                std::memcpy(cellsLeft, g.puzzle.cells, sizeof cellsLeft);
                depthLeft = undoDepth(g);
            })
            .skipFrames(20)
            .then([&](Sudoku& g) {
                clockLeft = g.playScreen.playedSeconds();
                harness::clickAt(harness::centreOf(g.playScreen.exitGameRect));
            })
            .waitFor(harness::dialogOpen, "the exit question")
            .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // yes: quit
            .endsByItself();
        ASSERT_TRUE(run.play(5));
        record = fileBytes(keptFile());
        ASSERT_FALSE(record.empty()) << "quitting dropped the game";
    }

    harness::keepSavedGameForNextRun();
    ScriptedRun again;
    again.waitFor(harness::dialogOpen, "the continue question")
        .then([](Sudoku& g) {
            EXPECT_EQ(g.state, StateMenu);
            harness::saveScreenshot("continue");
            harness::pressKey(harness::vkEnter);
        })
        .waitFor(playing, "the board of the kept game")
        .then([&](Sudoku& g) {
            EXPECT_EQ(std::memcmp(g.puzzle.cells, cellsLeft, sizeof cellsLeft), 0) << "the board differs";
            EXPECT_EQ(undoDepth(g), depthLeft);
            EXPECT_EQ(g.noteMode, NoteMode::Corner);
            EXPECT_EQ(g.profile.kind, 1);
            EXPECT_EQ(g.profile.difficulty, 2);
            EXPECT_EQ(g.clock.pauseStart, 0.0f) << "a continued game runs";
            EXPECT_NEAR(g.playScreen.playedSeconds(), clockLeft, 0.5f) << "the clock did not go on from the kept time";
            harness::clickAt(harness::centreOf(g.playScreen.exitGameRect));
        })
        .waitFor(harness::dialogOpen, "the exit question")
        .then([&](Sudoku& g) {
            clockLeft = g.playScreen.playedSeconds();
            harness::clickAt(KtPoint(499 + 20, 364 + 10)); // main menu
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu")
        .then([&](Sudoku& g) {
            const KeptCheck kept = checkKept(g);
            EXPECT_TRUE(kept.readable) << "Main menu dropped the game";
            EXPECT_NEAR(kept.seconds, clockLeft, 0.01f) << "the time kept is not the one the question stopped";
        });
    EXPECT_TRUE(again.play(6));

    // The game left for the menu is offered like any kept game.
    harness::keepSavedGameForNextRun();
    ScriptedRun third;
    third.waitFor(harness::dialogOpen, "the continue question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor(playing, "the board of the game left for the menu")
        .then([&](Sudoku& g) {
            EXPECT_EQ(std::memcmp(g.puzzle.cells, cellsLeft, sizeof cellsLeft), 0) << "the board differs";
            EXPECT_NEAR(g.playScreen.playedSeconds(), clockLeft, 0.5f);
        });
    EXPECT_TRUE(third.play(14));
}

// A kept game is flagged, once continued, by the digit check chosen since:
// its clash shows no flag with checking off, and with the solution check
// it is flagged and the game counts as helped from then on.
TEST(KeptGame, AContinuedGameIsCheckedAsTheSettingsNowSay)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    KtPoint clash(-1, -1);
    {
        ScriptedRun run;
        harness::startGame(run, 1);
        run.then([&](Sudoku& g) {
               for (int x = 0; x < boardSize && clash.x < 0; ++x)
                   if (!g.puzzle.cell(x, 0).given)
                       clash.set(x, 0);
               int given = 0;
               for (int x = 0; x < boardSize && given == 0; ++x)
                   given = g.puzzle.cell(x, 0).given ? g.puzzle.cell(x, 0).value : 0;
               ASSERT_GE(clash.x, 0);
               harness::placeByClick(g, clash.x, clash.y, given);
           })
            .skipFrames(1)
            .then([&](Sudoku& g) {
                EXPECT_TRUE(g.puzzle.cell(clash.x, clash.y).conflict) << "the clash is flagged as ever";
                harness::clickAt(harness::centreOf(g.playScreen.exitGameRect));
            })
            .waitFor(harness::dialogOpen, "the exit question")
            .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // yes: quit, the game kept
            .endsByItself();
        ASSERT_TRUE(run.play(5));
    }
    for (DigitCheck check : {DigitCheck::Off, DigitCheck::Solution}) {
        SCOPED_TRACE(static_cast<int>(check));
        GameOptions options;
        options.check = check;
        ASSERT_TRUE(saveGameOptions(options));
        harness::keepSavedGameForNextRun();
        ScriptedRun again;
        again.waitFor(harness::dialogOpen, "the continue question")
            .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
            .waitFor(playing, "the board of the kept game")
            .then([&](Sudoku& g) {
                EXPECT_NE(g.puzzle.cell(clash.x, clash.y).value, 0);
                EXPECT_EQ(g.puzzle.cell(clash.x, clash.y).conflict, check == DigitCheck::Solution);
                EXPECT_EQ(g.helpUsed(HelpSolutionCheck), check == DigitCheck::Solution);
                harness::clickAt(harness::centreOf(g.playScreen.exitGameRect));
            })
            .waitFor(harness::dialogOpen, "the exit question")
            .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
            .endsByItself();
        ASSERT_TRUE(again.play(5));
    }
}

// A player who thinks without a move loses no more than 10 s of the clock
// to a crash: the time is kept every 10 s of a running clock when nothing
// else was saved, and not more often.
TEST(KeptGame, ARunningClockIsKeptEveryTenSecondsWithoutAMove)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    float firstKept = 0.0f;
    ScriptedRun run;
    harness::startGame(run, 0);
    run.then([](Sudoku& g) {
           EXPECT_LT(checkKept(g).seconds, 5.0f);
           advanceClock(10.5);
       })
        .waitFor([](Sudoku& g) { return checkKept(g).seconds >= 10.0f; }, "the time kept without a move")
        .then([&](Sudoku& g) {
            firstKept = checkKept(g).seconds;
            EXPECT_TRUE(checkKept(g).same);
            advanceClock(4.0);
        })
        .skipFrames(10)
        .then([&](Sudoku& g) {
            EXPECT_EQ(checkKept(g).seconds, firstKept) << "kept again before 10 s had gone by";
            advanceClock(7.0);
        })
        .waitFor([&](Sudoku& g) { return checkKept(g).seconds >= firstKept + 10.0f; }, "the time kept again");
    EXPECT_TRUE(run.play(13));
}

// Not now keeps the game, and the menu shows it: a Continue button with the
// kind, level and time beside it, which takes the game up again; Play asks
// before a new game replaces it (No keeps it, Yes replaces it).
TEST(KeptGame, NotNowKeepsItShownInTheMenuAndPlayAsksBeforeReplacingIt)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Cell cellsLeft[cellCount];
    {
        ScriptedRun run;
        harness::startGame(run, 0);
        run.then([&](Sudoku& g) {
            const std::vector<KtPoint> cells = openCells(g, 1);
            harness::placeByClick(g, cells[0].x, cells[0].y, 3);
        });
        ASSERT_TRUE(run.play(7)); // closed: the question answered yes
    }
    std::vector<uint8_t> kept;
    const auto replaceQuestionOpen = [](Sudoku&) {
        return harness::openDialog() && harness::openDialog()->button2 && !harness::openDialog()->button3;
    };
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "continued");
        kept = fileBytes(keptFile()); // the game as the run before left it
        ASSERT_FALSE(kept.empty());
        harness::keepSavedGameForNextRun();
        ScriptedRun again;
        again.waitFor(harness::dialogOpen, "the continue question")
            .then([](Sudoku&) { harness::pressKey(harness::vkEscape); })
            .waitFor(harness::dialogClosed, "the menu")
            .then([&](Sudoku& g) {
                EXPECT_EQ(g.state, StateMenu);
                EXPECT_EQ(fileBytes(keptFile()), kept) << "Not now changed the kept game";
                const harness::Frame frame = harness::drawFrameNow();
                const KtRect button = g.menuScreen.continueRect;
                EXPECT_LT(harness::pictureDistance(frame, "continue_button.png", button.x, button.y), 0.05)
                    << "the menu shows no Continue button";
                EXPECT_TRUE(harness::showsText(frame, g.menuScreen.menuBackground, g.mainFont, layout::continueMenuText.x, layout::continueMenuText.y,
                                               KtString("Classic Easy")))
                    << "the kind and level are not below it";
                harness::saveScreenshot("menu-continue");
                std::memcpy(cellsLeft, g.puzzle.cells, sizeof cellsLeft);
                harness::clickAt(harness::centreOf(g.menuScreen.playRect));
            })
            .waitFor(replaceQuestionOpen, "the question before the kept game is replaced")
            .then([](Sudoku&) { harness::pressKey(harness::vkEscape); }) // no
            .waitFor(harness::dialogClosed, "the menu again")
            .then([&](Sudoku& g) {
                EXPECT_EQ(g.state, StateMenu);
                EXPECT_EQ(fileBytes(keptFile()), kept) << "No replaced the kept game";
                if (replace)
                    harness::pressKey(harness::vkEnter); // Play, as its button
                else
                    harness::clickAt(harness::centreOf(g.menuScreen.continueRect));
            });
        if (replace) {
            again.waitFor(replaceQuestionOpen, "the question again, asked by Enter")
                .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // yes
                .waitFor(playing, "a new game")
                .then([&](Sudoku& g) {
                    g.playScreen.keptGameWriter.finish();
                    EXPECT_NE(fileBytes(keptFile()), kept) << "Yes did not replace the kept game";
                    EXPECT_TRUE(checkKept(g).same);
                    EXPECT_FALSE(g.playScreen.gameOnHold);
                });
        } else {
            again.waitFor(playing, "the kept game on the board")
                .then([&](Sudoku& g) {
                    EXPECT_EQ(std::memcmp(g.puzzle.cells, cellsLeft, sizeof cellsLeft), 0) << "the board differs";
                    EXPECT_EQ(g.clock.pauseStart, 0.0f) << "a continued game runs";
                    EXPECT_TRUE(checkKept(g).same);
                });
        }
        EXPECT_TRUE(again.play(8));
    }
}

TEST(KeptGame, ASolvedGameIsGoneBeforeTheGameOverPictureAndNotOffered)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Set in the step that looks at the file while the picture is up, so the test cannot pass with
    // that step left out.
    bool sawPicture = false;
    ScriptedRun run;
    harness::startGame(run, 0);
    run.then([](Sudoku& g) { harness::solveByClicks(g); })
        .waitFor([](Sudoku&) { return dynamic_cast<GameOverLayer*>(topLayer()) != nullptr; }, "the game-over picture",
                 300)
        .then([&](Sudoku& g) {
            sawPicture = true;
            EXPECT_FALSE(gameKept(g)) << "the solved game is still kept";
        })
        .waitFor(harness::dialogOpen, "the name entry", 120)
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor([](Sudoku&) { return harness::openDialog() && harness::openDialog()->textbox == nullptr; },
                 "the play-again question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); }) // no: the menu
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(run.play(9));
    EXPECT_TRUE(sawPicture);
    EXPECT_FALSE(gameKept());

    harness::keepSavedGameForNextRun();
    ScriptedRun again;
    // Gives a question five frames to appear before its absence is checked.
    again.skipFrames(5).then([](Sudoku& g) {
        EXPECT_EQ(harness::openDialog(), nullptr) << "a finished game was offered";
        EXPECT_EQ(g.state, StateMenu);
    });
    EXPECT_TRUE(again.play(10));
}

// A whole record of a game, as the game writes it.
std::vector<uint8_t> wholeRecord()
{
    GameModel game;
    PuzzleGenerator(game.puzzle, PuzzleKind::Classic, Difficulty::Easy, randomBelow).generate();
    game.puzzle.loadPuzzle();
    startPlay(game, Difficulty::Easy);
    SavedGameInfo info;
    info.playedMilliseconds = 83000;
    return writeSavedGame(game, info);
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The letters and digits of a case's words: its name for a test.
std::string lettersAndDigits(const char* words)
{
    std::string name;
    for (const char* p = words; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

// A kept file the game cannot continue, made from a whole record; the
// reason the game gives (null: whatever the reader finds).
struct BadKeptFile {
    const char* what;
    bool (*make)(const std::string& path, std::vector<uint8_t> record); // false: no bytes to keep
    const char* reason;
};

const BadKeptFile badKeptFiles[] = {
    {"garbage",
     [](const std::string& path, std::vector<uint8_t>) {
         const std::string garbage = "this is no saved game, but the player may want it back";
         writeBytes(path, std::vector<uint8_t>(garbage.begin(), garbage.end()));
         return true;
     },
     "not a saved game"},
    {"empty", [](const std::string& path, std::vector<uint8_t>) { writeBytes(path, {}); return true; },
     "not a saved game"},
    {"cut", [](const std::string& path, std::vector<uint8_t> r) { r.resize(r.size() / 2); writeBytes(path, r); return true; },
     nullptr},
    {"altered", [](const std::string& path, std::vector<uint8_t> r) { r[r.size() / 2] ^= 0x20; writeBytes(path, r); return true; },
     "cut short or damaged (the checksum does not match)"},
    {"appended", [](const std::string& path, std::vector<uint8_t> r) { r.push_back(7); writeBytes(path, r); return true; },
     nullptr},
    {"another version", [](const std::string& path, std::vector<uint8_t> r) { r[6] ^= 0x40; writeBytes(path, r); return true; },
     "saved by another version of the game"},
    {"larger than any game",
     [](const std::string& path, std::vector<uint8_t>) {
         writeBytes(path, std::vector<uint8_t>(savedGameMaxSize + 1, 0x55));
         return true;
     },
     "larger than any game can be"},
    {"a folder", [](const std::string& path, std::vector<uint8_t>) { mkdir(path.c_str(), 0700); return false; },
     "Is a directory"},
    {"a FIFO", [](const std::string& path, std::vector<uint8_t>) { mkfifo(path.c_str(), 0600); return false; },
     "not a regular file but a FIFO"},
};

class BadKeptGame : public ::testing::TestWithParam<BadKeptFile> {};

// Each is said in one line, set aside whole as ".bad" and told after the
// splash in a dialog: that the game could not be continued, why in a few
// words, and where its file is now. Then the menu.
TEST_P(BadKeptGame, IsSetAsideSaidInOneLineAndToldInADialogBeforeTheMenu)
{
    const BadKeptFile& bad = GetParam();
    harness::useOwnSettingsFolder("bad-kept-" + lettersAndDigits(bad.what));
    ASSERT_TRUE(writeStateFile(savedGameFileName, "x", 1)); // the state folder
    removeStateFile(savedGameFileName);
    const bool bytes = bad.make(keptFile(), wholeRecord());
    const std::vector<uint8_t> written = bytes ? fileBytes(keptFile()) : std::vector<uint8_t>();
    harness::keepSavedGameForNextRun();
    ::testing::internal::CaptureStderr();
    std::string toldFile, toldReason;
    ScriptedRun run;
    run.waitFor(harness::dialogOpen, "the dialog of the game not continued")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.state, StateMenu);
            ASSERT_NE(harness::openDialog()->overlay, nullptr) << "not the dialog that says where and why";
            toldFile = g.playScreen.keptGameRefusal.file;
            toldReason = g.playScreen.keptGameRefusal.reason;
            harness::saveScreenshot("game-refused");
            harness::pressKey(harness::vkEnter);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(run.play(11));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(toldFile, keptFile() + ".bad") << "the dialog does not say where the file is now";
    if (bad.reason) {
        EXPECT_EQ(toldReason, bad.reason);
    }
    EXPECT_FALSE(toldReason.empty());
    EXPECT_NE(errors.find("umbergrid: cannot continue the saved game \"" + keptFile() + "\": " + toldReason + "\n"),
              std::string::npos)
        << errors;
    EXPECT_FALSE(fs::exists(fs::symlink_status(keptFile()))) << "the refused file is still in the way";
    if (bytes)
        EXPECT_EQ(fileBytes(keptFile() + ".bad"), written) << "the refused file was not set aside whole";
    else
        EXPECT_TRUE(fs::exists(fs::symlink_status(keptFile() + ".bad")));
    fs::remove_all(keptFile() + ".bad");
}

INSTANTIATE_TEST_SUITE_P(Files, BadKeptGame, ::testing::ValuesIn(badKeptFiles),
                         [](const ::testing::TestParamInfo<BadKeptFile>& info) {
                             return lettersAndDigits(info.param.what);
                         });

// A kept file its last saves could not replace (a full disk marked it older)
// is still offered, and the continue question says that its last moves
// could not be saved.
TEST(KeptGame, AFileOlderThanItsGameIsOfferedAndSaidToBeOlder)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::vector<uint8_t> record = wholeRecord();
    ASSERT_TRUE(writeStateFile(savedGameFileName, record.data(), record.size()));
    ASSERT_TRUE(markStateFileOlder(savedGameFileName));
    harness::keepSavedGameForNextRun();
    ScriptedRun run;
    run.waitFor(harness::dialogOpen, "the continue question")
        .then([](Sudoku& g) {
            EXPECT_TRUE(g.playScreen.keptGameOlder) << "the question does not say the file is older";
            harness::saveScreenshot("continue-older");
            harness::pressKey(harness::vkEnter);
        })
        .waitFor(playing, "the board of the older game")
        .then([](Sudoku& g) {
            EXPECT_NEAR(g.playScreen.playedSeconds(), 83.0f, 0.5f);
            EXPECT_TRUE(checkKept(g).same) << "the older game is not kept under its name again";
        });
    EXPECT_TRUE(run.play(15));
}

// The session ending (SIGHUP, SIGTERM) and Ctrl+C in the terminal (SIGINT)
// alike.
class KeptGameAtASignal : public ::testing::TestWithParam<int> {};

TEST_P(KeptGameAtASignal, DuringADialogEndsTheGameWithTheProfileSavedAndTheGameKept)
{
    harness::useOwnSettingsFolder("signal-" + std::to_string(GetParam()));
    platformCatchSignals();
    ScriptedRun run;
    run.then([](Sudoku&) { harness::clickAt(KtPoint(500, 172)); }); // Chaos
    harness::startGame(run, 1);
    run.then([](Sudoku& g) {
           const std::vector<KtPoint> cells = openCells(g, 1);
           harness::placeByClick(g, cells[0].x, cells[0].y, 8);
       })
        .then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.playScreen.resetRect)); })
        .waitFor(harness::dialogOpen, "the reset question")
        .then([&](Sudoku&) { std::raise(GetParam()); })
        .endsByItself(); // within a few frames, unasked (the black-box test times it)
    EXPECT_TRUE(run.play(12));
    const std::vector<unsigned char> profile = harness::storedProfileBytes();
    ASSERT_EQ(profile.size(), 1936u) << "the profile was not saved";
    EXPECT_EQ(profile[3], 2) << "the chosen kind was not saved";
    EXPECT_EQ(profile[4], 1);
    EXPECT_TRUE(gameKept());
}

INSTANTIATE_TEST_SUITE_P(Signals, KeptGameAtASignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The last branch takes whatever is neither SIGTERM nor SIGHUP. A
                             // signal added to the values needs a branch of its own, or it would
                             // share the name SIGINT, and GoogleTest refuses duplicate names.
                             return std::string(info.param == SIGTERM ? "SIGTERM"
                                                : info.param == SIGHUP ? "SIGHUP"
                                                                       : "SIGINT");
                         });

} // namespace
