// The README's screenshots: the main menu and a game in progress of each
// kind with the chosen digit highlighted, saved from the running game as 800 x 600 PNG files into the folder
// that UMBERGRID_SCREENS names. Skipped when it names none:
//   UMBERGRID_SCREENS=docs/screens build/tests/play/test_play --gtest_filter='Screens.*'
#include "app/sudoku.h"
#include "base/utilities.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/png_writer.h"
#include "tests/support/scripted_run.h"
#include "tests/tools/colour_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using harness::ScriptedRun;

// A game some way in, played by clicks: about a third of the open cells
// solved and every 9 placed, then two marks in a few empty cells and the 4
// marked wherever it may go in some more (placed digits tidy the marks of
// the cells they see, so the marks come after them), one clash, the
// clashing cell selected, the 4 chosen and so highlighted, and the clock
// at 7:42.
void playSomeWay(Sudoku& game)
{
    const int chosen = 4;
    auto clickCell = [&](int x, int y, int digit, int button) {
        harness::pressKeyNow('0' + digit);
        KtPoint centre = harness::cellCentre(game, x, y);
        harness::clickNow(centre.x, centre.y, button);
    };
    auto eachOpenCell = [&](const auto& action) {
        int open = 0;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (!game.puzzle.cell(x, y).given)
                    action(x, y, game.puzzle.solution[cellIndex(x, y)], open++);
    };
    auto chosenMayGo = [&](int x, int y) {
        for (int i = 0; i < cellCount; ++i) {
            const Cell& other = game.puzzle.cells[i];
            const bool sees = i / 9 == x || i % 9 == y || other.zone == game.puzzle.cell(x, y).zone;
            if (sees && other.value == chosen)
                return false;
        }
        return true;
    };
    eachOpenCell([&](int x, int y, int digit, int open) {
        if (open % 3 == 0 || digit == 9)
            clickCell(x, y, digit, 1);
    });
    eachOpenCell([&](int x, int y, int digit, int open) {
        if (game.puzzle.cell(x, y).value != 0)
            return;
        if (open % 7 == 1) {
            clickCell(x, y, digit, 2);
            clickCell(x, y, digit % 9 + 1, 2);
        } else if (open % 2 == 0 && chosenMayGo(x, y)) {
            clickCell(x, y, chosen, 2);
        }
    });
    for (int x = 0; x < 9; ++x) {
        const Cell& cell = game.puzzle.cell(x, 4);
        if (!cell.given && cell.value == 0) {
            clickCell(x, 4, game.puzzle.solution[cellIndex((x + 1) % 9, 4)], 1);
            break;
        }
    }
    harness::pressKeyNow('0' + chosen);
    game.clock.startTime = getSeconds() - (7 * 60 + 42);
}

// The frame being drawn as a player with deuteranopia sees it.
bool saveFrameAsSeenWithDeuteranopia(const std::string& path)
{
    std::vector<uint32_t> pixels = readFramePixels();
    for (uint32_t& pixel : pixels) {
        colour::Srgb seen = colour::toSrgb(colour::simulate(
            {double((pixel >> 16) & 0xFF), double((pixel >> 8) & 0xFF), double(pixel & 0xFF)},
            colour::Vision::Deuteranopia));
        auto channel = [](double v) { return static_cast<uint32_t>(std::lround(v)); };
        pixel = 0xFF000000u | channel(seen.r) << 16 | channel(seen.g) << 8 | channel(seen.b);
    }
    return writeArgbPng(path, 800, 600, pixels);
}

TEST(Screens, SavesTheMenuAndAGameOfEachKind)
{
    const char* folder = std::getenv("UMBERGRID_SCREENS");
    if (!folder)
        GTEST_SKIP() << "UMBERGRID_SCREENS names no folder";
    harness::useOwnSettingsFolder("screens");
    // The run changes the working folder: the name is taken from where the
    // test was started.
    const std::string into = std::filesystem::absolute(folder).string();
    std::filesystem::create_directories(into);
    ScriptedRun run;
    run.then([](Sudoku&) { harness::moveMouseNow(240, 285); })
        .skipFrames(1)
        .then([&](Sudoku&) {
            harness::drawFrameNow();
            EXPECT_TRUE(saveFramePng((into + "/menu.png").c_str()));
        });
    const char* names[] = {"classic", "random", "chaos"};
    for (int kind = 0; kind < 3; ++kind) {
        run.then([kind](Sudoku& game) {
               game.state = StateMenu;
               game.profile.kind = static_cast<int8_t>(kind);
           });
        harness::startGame(run, kind);
        run.then([](Sudoku& game) {
               playSomeWay(game);
               harness::moveMouseNow(750, 77 + 50 * 3 + 20);
           })
            .skipFrames(1)
            .then([&, kind](Sudoku&) {
                harness::drawFrameNow();
                EXPECT_TRUE(saveFramePng((into + "/" + names[kind] + ".png").c_str()));
                EXPECT_TRUE(saveFrameAsSeenWithDeuteranopia(into + "/" + names[kind] + "-deuteranopia.png"));
            });
    }
    EXPECT_TRUE(run.play(4));
}

// The solvers' notation on a Classic game some way in: centre marks in a
// few cells, colours in others, three cells selected together, and the
// note mode on centre marks.
TEST(Screens, SavesTheSolversNotation)
{
    const char* folder = std::getenv("UMBERGRID_SCREENS");
    if (!folder)
        GTEST_SKIP() << "UMBERGRID_SCREENS names no folder";
    harness::useOwnSettingsFolder("screens-notation");
    const std::string into = std::filesystem::absolute(folder).string();
    std::filesystem::create_directories(into);
    constexpr int vkCtrl = 0x11, vkAlt = 0x12;
    ScriptedRun run;
    harness::startGame(run, 0);
    run.then([](Sudoku& game) {
           playSomeWay(game);
           std::vector<KtPoint> empty;
           for (int y = 0; y < 9; ++y)
               for (int x = 0; x < 9; ++x)
                   if (game.puzzle.cell(x, y).value == 0)
                       empty.push_back(KtPoint(x, y));
           auto withKey = [](int held, int key) {
               harness::sendNow(keyDownMessage(held));
               harness::pressKeyNow(key);
               harness::sendNow(keyUpMessage(held));
           };
           auto selectAlso = [&](KtPoint cell) {
               const KtPoint centre = harness::cellCentre(game, cell.x, cell.y);
               harness::sendNow(keyDownMessage(vkCtrl));
               harness::clickNow(centre.x, centre.y);
               harness::sendNow(keyUpMessage(vkCtrl));
           };
           auto selectOnly = [&](KtPoint cell) {
               harness::clickNow(100, 30); // beside the board: nothing selected
               selectAlso(cell);
           };
           for (std::size_t i = 0; i < empty.size(); i += 5) {
               selectOnly(empty[i]);
               const int digit = game.puzzle.solution[cellIndex(empty[i].x, empty[i].y)];
               withKey(vkCtrl, '0' + digit);
               withKey(vkCtrl, '0' + digit % 9 + 1);
           }
           for (std::size_t i = 2; i < empty.size(); i += 4) {
               selectOnly(empty[i]);
               withKey(vkAlt, '0' + static_cast<int>(i / 4 % 9 + 1));
           }
           selectOnly(empty[3]);
           selectAlso(empty[4]);
           selectAlso(empty[empty.size() - 1]);
           harness::pressKeyNow('T');
           harness::pressKeyNow('T');
           harness::pressKeyNow('0' + 4);
           harness::moveMouseNow(100, 30);
       })
        .skipFrames(1)
        .then([&](Sudoku&) {
            harness::drawFrameNow();
            EXPECT_TRUE(saveFramePng((into + "/notation.png").c_str()));
            EXPECT_TRUE(saveFrameAsSeenWithDeuteranopia(into + "/notation-deuteranopia.png"));
        });
    EXPECT_TRUE(run.play(4));
}

} // namespace
