// A profile that cannot be saved while the game runs: the first failure of
// a run opens a dialog that names the file and the reason in the main
// font, later ones are only said on the standard error stream; and the
// dialog's lines, a long file broken after a folder and the reason, always
// fit the card; and a kept game that cannot be saved is told in the game
// once until a save succeeds again.
#include "app/sudoku.h"
#include "menus/save_failure.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/screen_checks.h"
#include "tests/support/scripted_run.h"
#include "tests/support/text_lines.h"
#include "tests/support/unwritable_storage.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using harness::openDialog;

bool saveFailureOpen(Sudoku&)
{
    return openDialog() && openDialog()->overlay;
}

bool nameEntryOpen(Sudoku&)
{
    return openDialog() && openDialog()->textbox;
}

int linesSaying(const std::string& said, const std::string& beginning)
{
    int count = 0;
    for (const std::string& line : linesOf(said))
        count += line.rfind(beginning, 0) == 0;
    return count;
}

// Where the dialog draws its lines, inside the card and above its button.
const KtRect linesArea(156, 290, 488, 68);

TEST(SaveFailure, TheFirstFailedSaveOfARunIsToldByADialogLaterOnesOnlyOnTheErrorStream)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path keyFolder = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Software" / "Ketterby" / "Settings";
    fs::create_directories(keyFolder);
    const std::string file = (keyFolder / "Umbergrid").string();

    harness::ScriptedRun run;
    harness::startGame(run, 0);
    run.then([](Sudoku& g) { harness::solveByClicks(g); })
        .waitFor(nameEntryOpen, "the name entry", 150)
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor(saveFailureOpen, "the dialog of the failed save")
        .then([&](Sudoku& g) {
            const harness::Frame frame = readFramePixels();
            const harness::Ink ink = harness::inkIn(frame, linesArea, harness::fontInk(g.mainFont));
            EXPECT_GT(ink.count, 200) << "no text of the main font where the dialog tells where and why";
            const std::vector<KtString> lines = saveFailureLines(g.mainFont, {file, "Permission denied"});
            ASSERT_GE(lines.size(), 2u);
            EXPECT_STREQ(lines.back().c_str(), "Permission denied");
            harness::pressKey(harness::vkEnter);
        })
        .waitFor([](Sudoku&) { return openDialog() && openDialog()->button2; }, "the play-again question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !openDialog(); }, "the menu");
    // A game left for the menu saves again, and fails again: no dialog now.
    harness::startGame(run, 0);
    run.then([](Sudoku&) { harness::pressKey(harness::vkEscape); })
        .waitFor([](Sudoku&) { return openDialog() && openDialog()->button3; }, "the exit question")
        .then([](Sudoku&) { harness::clickAt(KtPoint(499 + 20, 364 + 20)); })
        .waitFor([](Sudoku& g) { return g.state == StateMenu; }, "the menu again")
        .skipFrames(10)
        .then([](Sudoku&) { EXPECT_EQ(openDialog(), nullptr) << "a second failed save opened a dialog"; });

    testing::internal::CaptureStderr();
    bool played = false;
    {
        ReadOnlyFolder readOnly(keyFolder.string());
        played = run.play(5);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(played);
    // The time filed at once, the name entered, the menu, and the program's
    // end.
    EXPECT_EQ(linesSaying(said, "umbergrid: cannot save \"" + file + "\": Permission denied"), 4) << said;
    EXPECT_FALSE(fs::exists(file));
}

// An open cell of the board's lower rows, the n-th.
KtPoint openCell(const Sudoku& game, int n)
{
    for (int y = 7; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (!game.puzzle.cell(x, y).given && game.puzzle.cell(x, y).value == 0 && n-- == 0)
                return KtPoint(x, y);
    return KtPoint(0, 8);
}

// A kept game that cannot be saved (a full disk: the writing thread keeps
// the capabilities a read-only folder would take away) is told in the game, with the clock stopped, once for every run of failing saves: the
// first failure opens the dialog of where and why, the next ones do not,
// and after a save that succeeded a new failure opens it again.
TEST(SaveFailure, AKeptGameThatCannotBeSavedIsToldOnceUntilASaveSucceeds)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::optional<FullDisk> full;
    int placed = 0;
    const auto place = [&](Sudoku& g) {
        const KtPoint cell = openCell(g, 0);
        harness::placeByClick(g, cell.x, cell.y, 1 + placed++ % 9);
    };
    const auto notSavedOpen = [](Sudoku&) { return openDialog() && openDialog()->overlay; };
    harness::ScriptedRun run;
    harness::startGame(run, 0);
    run.then([&](Sudoku& g) {
           g.playScreen.keptGameWriter.finish();
           full.emplace(100);
           place(g);
       })
        .waitFor(notSavedOpen, "the dialog of the game not saved")
        .then([](Sudoku& g) {
            EXPECT_NE(g.clock.pauseStart, 0.0f) << "the clock runs during the dialog";
            const harness::Frame frame = readFramePixels();
            EXPECT_GT(harness::inkIn(frame, linesArea, harness::fontInk(g.mainFont)).count, 200)
                << "no text where the dialog tells where and why";
            harness::pressKey(harness::vkEnter);
        })
        .waitFor(harness::dialogClosed, "the board again")
        .then(place)
        .skipFrames(30)
        .then([&](Sudoku& g) {
            EXPECT_EQ(openDialog(), nullptr) << "a second failure in a row was told again";
            EXPECT_EQ(g.clock.pauseStart, 0.0f);
            full.reset();
            place(g);
        })
        .skipFrames(5)
        .then([&](Sudoku& g) {
            g.playScreen.keptGameWriter.finish();
            EXPECT_EQ(openDialog(), nullptr);
            full.emplace(100);
            place(g);
        })
        .waitFor(notSavedOpen, "the dialog again, after a save that succeeded")
        .then([&](Sudoku&) {
            full.reset();
            harness::pressKey(harness::vkEnter);
        })
        .waitFor(harness::dialogClosed, "the board");
    EXPECT_TRUE(run.play(6));
    full.reset();
}

// The lines in the main font: a file too wide for the card broken after
// one of its folders, one whose first folder is too wide already cut with
// an ellipsis, a reason begun with a capital; without a file (no home
// folder) the reason alone, broken between words; never more than three.
TEST(SaveFailure, TheDialogsLinesFitTheCard)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::string folder = "/home/someone-with-a-rather-long-name/.config/Software/Ketterby/Settings/";
    harness::ScriptedRun run;
    run.then([&](Sudoku& g) {
        const KtFont& font = g.mainFont;
        const std::vector<KtString> broken = saveFailureLines(font, {folder + "Umbergrid", "permission denied"});
        ASSERT_EQ(broken.size(), 3u) << "the file on two lines, then the reason";
        EXPECT_EQ(std::string(broken[0].c_str()) + broken[1].c_str(), folder + "Umbergrid");
        EXPECT_EQ(std::string(broken[0].c_str()).back(), '/') << "broken after a folder";
        EXPECT_STREQ(broken[2].c_str(), "Permission denied");

        const std::string endless = "/" + std::string(300, 'x') + "/" + std::string(300, 'y');
        const std::vector<KtString> cut = saveFailureLines(font, {endless, "No space left on device"});
        ASSERT_EQ(cut.size(), 2u) << "no folder fits a line: the file is cut on one";
        EXPECT_NE(std::string(cut[0].c_str()).find("..."), std::string::npos) << "not cut";

        const std::string noHomeReason = "no home folder (HOME is unset and the password database names none)";
        const std::vector<KtString> noHome = saveFailureLines(font, {"", noHomeReason});
        ASSERT_EQ(noHome.size(), 2u) << "the reason alone, between words on two lines";
        EXPECT_EQ(std::string(noHome[0].c_str()) + noHome[1].c_str(), "N" + noHomeReason.substr(1));

        const std::vector<KtString> crowded = saveFailureLines(font, {folder + "Umbergrid", noHomeReason});
        EXPECT_EQ(crowded.size(), 3u) << "more lines than the card holds";

        for (const std::vector<KtString>* lines : {&broken, &cut, &noHome, &crowded})
            for (const KtString& line : *lines)
                EXPECT_LE(font.textWidth(line), linesArea.w) << line.c_str();
        EXPECT_LE(3 * 22, linesArea.h) << "three lines overrun the button";
    });
    EXPECT_TRUE(run.play(1));
}

} // namespace
