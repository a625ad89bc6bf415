// Puzzles through the window's messages: Ctrl+V in the menu plays the
// clipboard's puzzle, which files no best time at its game over; a refused
// paste during a game shows why and leaves the game as it was; Ctrl+C
// copies the puzzle and its code, and fills no marks as C does; D in the
// menu plays the day's puzzle of the kind chosen, whose solve starts the
// run of days the menu shows, and so does the Daily button; a code typed
// in the menu's code box is played by Enter or Go, its letters typing and
// not acting as the menu's keys, and a mistyped one is refused and kept to
// be mended; a pasted game kept over a restart is still the player's own
// when it is continued and solved, and yesterday's puzzle kept and solved
// today counts for yesterday in the run of days.
#include "app/sudoku.h"
#include "layout/screen_layout.h"
#include "menus/game_over.h"
#include "platform/state_files.h"
#include "play/puzzle_transfer.h"
#include "play/saved_game.h"
#include "puzzle/daily_puzzle.h"
#include "puzzle/puzzle_line.h"
#include "stats/calendar_day.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using harness::ScriptedRun;

// An aggregate, so a virtual key code can be given in braces, as the code box test does for its
// tab and enter.
struct Key {
    int virtualKey;
};

constexpr int vkControl = 0x11;
// 81 characters row by row, a dot for an open cell. Tests compare it whole with what formatGrid
// returns, so it has to stay in exactly that form. The refused paste relies on its first row,
// ..6....48, being open at the start with a 6 further on.
const std::string classic = "..6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.";

// Control goes down first and comes up last, so the other key's down and up both fall while it is
// held. No character message is posted, unlike in typeKeys.
void pressWithControl(int virtualKey)
{
    harness::post(keyDownMessage(vkControl));
    harness::post(keyDownMessage(virtualKey));
    harness::post(keyUpMessage(virtualKey));
    harness::post(keyUpMessage(vkControl));
}

std::string clipboard()
{
    // The string is built from the length returned, not by looking for a closing zero. The text a
    // test compares has to fit in these 512 bytes.
    char text[512] = {};
    const std::size_t length = platformClipboardText(text, sizeof text);
    return std::string(text, length);
}

// Each character as a player types it: its key goes down, the character
// comes, the key goes up.
void typeKeys(const std::string& text)
{
    // The hyphen needs a key code of its own: its character code, 0x2D, is the Insert key when
    // read as a virtual key.
    constexpr int vkMinus = 0xBD;
    for (char c : text) {
        // Virtual keys for letters and digits equal their upper-case ASCII codes, so a d or a D
        // both give 0x44. The cast matters because toupper is undefined for a negative char.
        const int key = c == '-' ? vkMinus : std::toupper(static_cast<unsigned char>(c));
        harness::post(keyDownMessage(key));
        harness::post(charMessage(c));
        harness::post(keyUpMessage(key));
    }
}

// A code holding a D and an S, the menu's keys for the day's puzzle and
// the statistics.
PuzzleCode codeWithMenuLetters()
{
    PuzzleCode code;
    // Seeds are tried upwards from 1 with the other fields at their defaults, so each run of the
    // tests finds the same code. The loop has no end but a match, and formatPuzzleCode has to
    // write its letters in upper case for one to be found.
    for (code.seed = 1;; ++code.seed) {
        const std::string text = formatPuzzleCode(code);
        if (text.find('D') != std::string::npos && text.find('S') != std::string::npos)
            return code;
    }
}

int markCount(const Sudoku& game)
{
    int count = 0;
    // Adds one for each mark set in each cell, so 0 means that no cell holds a mark.
    for (const Cell& cell : game.puzzle.cells)
        for (bool mark : cell.marks)
            count += mark;
    return count;
}

// Every open cell but the last takes its digit at once; the last one is
// placed by a key and a click, which the game checks.
void solveWithTheLastPress(Sudoku& g)
{
    int last = -1;
    // The digits are written straight into the cells, past the game's own handling of a placement,
    // so nothing is judged here. When the loop ends, the last open cell is filled too and its
    // index is in last.
    for (int i = 0; i < cellCount; ++i)
        if (!g.puzzle.cells[i].given) {
            g.puzzle.cells[i].value = static_cast<int8_t>(g.puzzle.solution[i]);
            last = i;
        }
    // Keeps the index below from being -1 on a board without open cells. A fatal assertion leaves
    // this helper only; the test that called it goes on.
    ASSERT_GE(last, 0);
    // Opened again so that one placement is left for the game to handle itself. For the classic
    // line this is index 80, which the click below finds as row 8, column 8.
    g.puzzle.cells[last].value = 0;
    harness::pressKey(harness::vkDigit0 + g.puzzle.solution[last]);
    const KtPoint at = harness::cellCentre(g, last / boardSize, last % boardSize);
    harness::click(at.x, at.y);
}

TEST(PuzzlePaste, APastedPuzzleIsPlayedToItsGameOverWithoutABestTime)
{
    // Each test names a folder of its own and does so before building its ScriptedRun, so saved
    // games and statistics of one test do not turn up in another.
    harness::useOwnSettingsFolder("puzzle-paste");
    ScriptedRun run;
    // The steps run inside run.play(), not where they are listed, so what they share is declared
    // here in the test's own scope and captured by reference.
    bool lineShown = false;
    run.then([](Sudoku&) {
           // The spaces before and the line break after must not stop the paste; the grid is later
           // compared with the bare line.
           ASSERT_TRUE(platformSetClipboardText(("  " + classic + "\n").c_str()));
           pressWithControl('V');
       })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the pasted puzzle on the board", 200)
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.origin, PuzzleOrigin::Pasted);
            EXPECT_EQ(formatGrid(g.puzzle.givens), classic);
            EXPECT_FALSE(filesBestTime(g));
            solveWithTheLastPress(g);
        })
        .waitFor(
            [&](Sudoku&) {
                // The cast gives null while another layer is on top, and the wait goes on. The
                // poll that first finds the game-over layer also ends the wait, so the hinted line
                // has to be read in that same poll.
                auto* gameOver = dynamic_cast<GameOverLayer*>(topLayer());
                lineShown = lineShown || (gameOver && !gameOver->hintedLine.isEmpty());
                return gameOver != nullptr;
            },
            "the game-over picture", 200)
        .waitFor(harness::dialogOpen, "the question after the game over", 90)
        .then([&](Sudoku&) {
            EXPECT_TRUE(lineShown) << "the game over says no best time is filed";
            // Filing a best time would ask for a name, so a question without a text box shows that
            // none is being filed.
            EXPECT_FALSE(harness::openDialog()->textbox) << "no name is asked for";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(run.play());
}

// Quitting keeps the pasted game; the next start continues it, and its
// solve files no best time and counts in no kind and level.
TEST(PuzzlePaste, APastedGameKeptAndContinuedIsStillThePlayersOwn)
{
    harness::useOwnSettingsFolder("puzzle-paste-kept");
    {
        // The inner scope destroys the first run before the second is built, so the second one
        // really is a new start that has to read the kept game.
        ScriptedRun run;
        run.then([](Sudoku&) {
               ASSERT_TRUE(platformSetClipboardText(classic.c_str()));
               pressWithControl('V');
           })
            .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the pasted puzzle on the board", 200)
            .then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.playScreen.exitGameRect)); })
            .waitFor(harness::dialogOpen, "the exit question")
            .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // quit, the game kept
            .endsByItself();
        // Fatal, since the rest of the test needs the game this run leaves behind.
        ASSERT_TRUE(run.play(5));
    }
    // Called before the next ScriptedRun is built, whose first wait is for the question about
    // continuing the saved game.
    harness::keepSavedGameForNextRun();
    ScriptedRun again;
    bool lineShown = false;
    again.waitFor(harness::dialogOpen, "the continue question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying && !harness::openDialog(); }, "the kept game")
        .then([](Sudoku& g) {
            // The origin has to travel with the saved game: the best time and the statistics
            // checked after the solve depend on it.
            EXPECT_EQ(g.origin, PuzzleOrigin::Pasted) << "the kept game came back as a generated one";
            EXPECT_EQ(formatGrid(g.puzzle.givens), classic);
            solveWithTheLastPress(g);
        })
        .waitFor(
            [&](Sudoku&) {
                auto* gameOver = dynamic_cast<GameOverLayer*>(topLayer());
                lineShown = lineShown || (gameOver && !gameOver->hintedLine.isEmpty());
                return gameOver != nullptr;
            },
            "the game-over picture", 200)
        .waitFor(harness::dialogOpen, "the question after the game over", 90)
        .then([&](Sudoku& g) {
            EXPECT_TRUE(lineShown) << "the game over says no best time is filed";
            EXPECT_FALSE(harness::openDialog()->textbox) << "a best time is asked a name for";
            // The folder is the test's own and this is the one solve in it, so any count above 0
            // comes from the pasted game.
            EXPECT_EQ(g.statistics.solvedCount, 0u) << "the solve was counted as a generated game";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(again.play(6));
}

TEST(PuzzlePaste, ACodeTypedInTheMenusBoxIsPlayedByEnterOrGo)
{
    harness::useOwnSettingsFolder("code-box");
    const PuzzleCode code = codeWithMenuLetters();
    const std::string text = formatPuzzleCode(code);
    const Key tab{0x09}, enter{harness::vkEnter};
    struct Case {
        // One way of getting a code played: how the box is reached, which keys follow the typed
        // code, and whether Go is clicked at the end.
        const char* what;
        bool clickIntoTheBox; // else Tab onto it from Daily
        std::vector<Key> then;
        bool clickGo;
    };
    const Case cases[] = {
        {"a click, typing and Enter", true, {enter}, false},
        {"Tab onto it, typing, Tab to Go and Enter", false, {tab, enter}, false},
        {"a click, typing and a click on Go", true, {}, true},
    };
    // One run plays all three cases in turn. The steps hold references into the array above, so it
    // has to outlive run.play().
    ScriptedRun run;
    for (const Case& c : cases) {
        run.then([&](Sudoku& g) {
               // Tab counts from where the focus is, so each round starts with none; otherwise the
               // focus left by the round before would shift the count.
               g.menuScreen.focus.clear();
               if (c.clickIntoTheBox) {
                   harness::clickAt(harness::centreOf(layout::codeTextbox));
               } else {
                   // Ten presses reach Daily and the eleventh the box. A control added to the
                   // menu's tab order ahead of the box changes this number.
                   for (int i = 0; i < 11; ++i) // to Daily, then onto the box
                       harness::pressKey(tab.virtualKey);
               }
           })
            .then([&](Sudoku& g) {
                // Checked before typing, because the code holds a D and an S, which would act as
                // the menu's keys if the box were not taking text.
                EXPECT_TRUE(g.menuScreen.codeBoxTyping()) << c.what;
                typeKeys(text);
                for (const Key& key : c.then)
                    harness::pressKey(key.virtualKey);
                if (c.clickGo)
                    harness::clickAt(harness::centreOf(g.menuScreen.codeGoRect));
            })
            .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the code's puzzle on the board", 200)
            .then([&](Sudoku& g) {
                EXPECT_EQ(g.origin, PuzzleOrigin::Code) << c.what;
                EXPECT_TRUE(g.hasCode && g.code == code) << c.what << ": " << formatPuzzleCode(g.code);
                // Text left behind would also stand in front of the code typed in the next round.
                EXPECT_TRUE(g.menuScreen.codeBoxText().empty()) << "the box keeps a code played";
                // The next round's steps begin in the menu, so the state is set by hand instead of
                // going through the exit question.
                g.state = StateMenu; // back without a question; the game is not kept
                harness::gameChanged();
            });
    }
    EXPECT_TRUE(run.play());
}

TEST(PuzzlePaste, AMistypedCodeInTheMenusBoxIsRefusedAndKept)
{
    harness::useOwnSettingsFolder("code-box-refused");
    std::string text = formatPuzzleCode(codeWithMenuLetters());
    // Changes one character and always to a different one: a leading 2 becomes 3, anything else
    // becomes 2. The length stays the same, so the refusal is not for a code too short or too
    // long.
    text[0] = text[0] == '2' ? '3' : '2';
    ScriptedRun run;
    run.then([](Sudoku&) { harness::clickAt(harness::centreOf(layout::codeTextbox)); })
        .then([&](Sudoku&) {
            typeKeys(text);
            harness::pressKey(harness::vkEnter);
        })
        .waitFor(harness::dialogOpen, "the refusal")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor(harness::dialogClosed, "the refusal closed")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.state, StateMenu);
            // Comparing the whole text also shows that the D and the S went into the box and that
            // the Enter closing the refusal did not clear it.
            EXPECT_EQ(g.menuScreen.codeBoxText(), text) << "the refused code is not there to be mended";
        });
    EXPECT_TRUE(run.play());
}

TEST(PuzzlePaste, YesterdaysPuzzleKeptAndSolvedTodayCountsForYesterday)
{
    harness::useOwnSettingsFolder("daily-kept");
    // Days are whole numbers, so the day before is one less.
    const int32_t yesterday = today() - 1;
    GameModel kept;
    startDailyPuzzle(kept, yesterday, PuzzleKind::Classic);
    // Stands in for a game kept the day before: the record is written straight into the state
    // file, after the folder is set and before the run starts and looks for it.
    const std::vector<uint8_t> record = writeSavedGame(kept, SavedGameInfo());
    ASSERT_TRUE(writeStateFile(savedGameFileName, record.data(), record.size()));
    harness::keepSavedGameForNextRun();
    ScriptedRun run;
    run.waitFor(harness::dialogOpen, "the continue question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying && !harness::openDialog(); }, "the kept game")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.origin, PuzzleOrigin::Daily);
            EXPECT_EQ(g.dailyDay, yesterday);
            EXPECT_TRUE(g.code == kept.code) << "the code was not kept";
            solveWithTheLastPress(g);
        })
        .waitFor(harness::dialogOpen, "the question after the game over", 400)
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.statistics.dailyRun.lastDay, yesterday) << "the solve counted for another day";
            // A run whose last day is yesterday still stands today, so it counts 1 although
            // today's puzzle is unsolved.
            EXPECT_EQ(g.statistics.dailyRun.currentOn(today()), 1u);
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(run.play());
}

TEST(PuzzlePaste, ARefusedPasteLeavesTheGameAndCtrlCCopiesWithoutMarking)
{
    harness::useOwnSettingsFolder("puzzle-paste-refused");
    ScriptedRun run;
    std::string before;
    harness::startGame(run, 1);
    run.then([&](Sudoku& g) {
           EXPECT_TRUE(g.hasCode) << "a generated puzzle has its code";
           // Taken before Ctrl+C and the paste, so it serves twice: as what the clipboard should
           // hold and as the state the refused paste must leave.
           before = puzzleCopyText(g);
           pressWithControl('C');
       })
        .then([&](Sudoku& g) {
            EXPECT_EQ(clipboard(), before);
            EXPECT_EQ(markCount(g), 0) << "Ctrl+C filled the marks";
            // Puts a 6 in the first cell, which makes the first row 6.6....48. Two equal givens in
            // a row cannot be a puzzle, so the paste has to be refused.
            ASSERT_TRUE(platformSetClipboardText(("6" + classic.substr(1)).c_str()));
            pressWithControl('V');
        })
        .waitFor(harness::dialogOpen, "the refusal")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor(harness::dialogClosed, "the refusal closed")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.state, StatePlaying);
            EXPECT_EQ(puzzleCopyText(g), before) << "the game in play changed";
            EXPECT_EQ(g.origin, PuzzleOrigin::Generated);
        });
    EXPECT_TRUE(run.play());
}

TEST(PuzzlePaste, DInTheMenuPlaysTheDaysPuzzleOfTheKindChosen)
{
    harness::useOwnSettingsFolder("daily-puzzle");
    ScriptedRun run;
    run.then([](Sudoku& g) {
           // Random rather than the Classic that the Daily button's test expects, so the checks
           // below show that the kind chosen is followed.
           g.profile.kind = static_cast<int8_t>(PuzzleKind::Random);
           harness::pressKey('D');
       })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the day's puzzle on the board", 200)
        .then([](Sudoku& g) {
            // Worked out here from the date and the kind alone, so the game's code is compared
            // with something it did not supply. The level also comes from this code, not from a
            // choice in the menu.
            const PuzzleCode expected = dailyCode(calendarDayOf(today()), PuzzleKind::Random);
            EXPECT_EQ(g.origin, PuzzleOrigin::Daily);
            EXPECT_TRUE(g.hasCode);
            EXPECT_TRUE(g.code == expected) << formatPuzzleCode(g.code);
            EXPECT_EQ(g.dailyDay, today()) << "the run counts the puzzle's own day";
            EXPECT_EQ(g.kind, PuzzleKind::Random);
            EXPECT_EQ(g.difficulty, expected.difficulty);
            EXPECT_FALSE(filesBestTime(g));
            // Zero before the solve, so the 1 read at the end can come from this solve alone.
            EXPECT_EQ(g.menuScreen.dailyRun, 0u);
            solveWithTheLastPress(g);
        })
        .waitFor(harness::dialogOpen, "the question after the game over", 400)
        .then([](Sudoku& g) {
            EXPECT_EQ(g.statistics.dailyRun.currentOn(today()), 1u) << "the day's solve was not counted";
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu")
        .skipFrames(2)
        .then([](Sudoku& g) { EXPECT_EQ(g.menuScreen.dailyRun, 1u) << "the menu shows the run"; });
    EXPECT_TRUE(run.play());
}

TEST(PuzzlePaste, TheDailyButtonPlaysTheDaysPuzzle)
{
    harness::useOwnSettingsFolder("daily-button");
    ScriptedRun run;
    // The button's place is read when the step runs, with the menu already there. No kind is set
    // first, so the puzzle expected below is that of the kind a fresh profile holds, Classic.
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.dailyRect)); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the day's puzzle on the board", 200)
        .then([](Sudoku& g) {
            EXPECT_EQ(g.origin, PuzzleOrigin::Daily);
            EXPECT_TRUE(g.code == dailyCode(calendarDayOf(today()), PuzzleKind::Classic)) << formatPuzzleCode(g.code);
        });
    EXPECT_TRUE(run.play());
}

} // namespace
