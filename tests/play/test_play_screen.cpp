// The play screen in a running game: a new game's wait and the input dropped
// during it, the board drawn as the model holds it (digits and marks in
// their fonts and places, hidden while the clock is stopped), the
// selection, the panel and its hover, the note box, the buttons' images,
// the clock, caption and best time, the completed-digit overlays with their
// sound, a puzzle solved by clicks, and the chosen digit highlighted.
#include "app/sudoku.h"
#include "base/utilities.h"
#include "play/game_model.h"
#include "play/play_layout.h"
#include "play/technique_words.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "tests/support/screen_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using harness::Frame;
using harness::ScriptedRun;

constexpr int vkDigit0 = 0x30;
constexpr int vkBackspace = 8;
constexpr int vkZ = 'Z';
constexpr int rightButton = 2;

void useOwnSettingsFolder()
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The inside of a cell, clear of the zone borders and the selection ring.
KtRect cellInside(const Sudoku& game, int x, int y)
{
    KtRect area = harness::cellArea(game, x, y);
    return KtRect(area.x + 5, area.y + 5, area.w - 10, area.h - 10);
}

KtPoint centreOf(const KtRect& r)
{
    return KtPoint(r.x + r.w / 2, r.y + r.h / 2);
}

// The font's ink lies in the area, centred on the point within a few
// pixels (a little more downwards: a clash's glyphs carry a line below the
// digit).
::testing::AssertionResult inkCentredAt(const Frame& frame, const KtFont& font, KtRect area, KtPoint centre)
{
    harness::Ink ink = harness::inkIn(frame, area, harness::fontInk(font));
    if (ink.count == 0)
        return ::testing::AssertionFailure() << "no ink of the font";
    KtPoint found = centreOf(ink.bounds);
    if (std::abs(found.x - centre.x) > 3 || found.y < centre.y - 3 || found.y > centre.y + 6)
        return ::testing::AssertionFailure()
               << "ink centred at (" << found.x << ", " << found.y << "), not (" << centre.x << ", " << centre.y << ")";
    return ::testing::AssertionSuccess();
}

int inkCount(const Frame& frame, const KtFont& font, KtRect area)
{
    return harness::inkIn(frame, area, harness::fontInk(font)).count;
}

// The ink of every digit and mark font over the whole board.
int digitInkOnBoard(const Sudoku& game, const Frame& frame)
{
    int count = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (const KtFont* font : {&game.playScreen.originalFont, &game.playScreen.puzzleFont, &game.playScreen.conflictFont,
                                       &game.playScreen.puzzleSmallFont, &game.playScreen.conflictSmallFont})
                count += inkCount(frame, *font, cellInside(game, x, y));
    return count;
}

// The clock's text at (32, 195), for t or the second before it (the frame
// may have been drawn just before the second turned, and a stopped clock's
// difference of floats may fall just short of a whole second).
bool showsClock(Sudoku& game, const Frame& frame, int t)
{
    for (int shown : {t, t - 1})
        if (harness::showsText(frame, game.playScreen.gameBackground, game.mainFont, 32, 195, hoursMinutesSeconds(shown)))
            return true;
    return false;
}

int clockSeconds(const Sudoku& game)
{
    const float end = game.clock.finishTime != 0.0f ? game.clock.finishTime
                      : game.clock.pauseStart != 0.0f ? game.clock.pauseStart
                                                : getSeconds();
    return wholeSeconds(end - game.clock.startTime);
}

int openCellsFilled(const Sudoku& game)
{
    int filled = 0;
    for (const Cell& cell : game.puzzle.cells)
        filled += !cell.given && (cell.value != 0 || cell.marks[0]);
    return filled;
}

// A double click on Play: the second press lands on the new board while
// the puzzle is made, and must not place anything there (nor may presses
// anywhere else on it, nor a key typed meanwhile choose a number). The loading picture stays at least a
// second, with the clock already running; input afterwards works as ever.
TEST(PlayScreen, NewGameWaitsASecondAndDropsTheInputQueuedMeanwhile)
{
    useOwnSettingsFolder();
    ScriptedRun run;
    float clicked = 0.0f;
    run.then([&](Sudoku& game) {
           clicked = getSeconds();
           for (int i = 0; i < 2; ++i)
               harness::click(game.menuScreen.playRect.x + 10, game.menuScreen.playRect.y + 10);
           for (int x = 0; x < 9; ++x) {
               for (int y = 0; y < 9; ++y) {
                   KtPoint centre = harness::cellCentre(game, x, y);
                   harness::click(centre.x, centre.y, 1 + (x + y) % 2);
               }
           }
           harness::pressKey(vkDigit0 + 5);
       })
        .waitFor([](Sudoku& game) { return game.state == StatePlaying; }, "the board", 150)
        .then([&](Sudoku& game) {
            const float now = getSeconds();
            EXPECT_GE(now - clicked, 1.0f) << "the loading picture went too soon";
            EXPECT_GE(now - game.clock.startTime, 0.95f) << "the clock did not run while the picture stayed";
            EXPECT_EQ(openCellsFilled(game), 0) << "a click made while loading placed a digit";
            EXPECT_FALSE(game.history.canUndo());
            EXPECT_EQ(game.selectedNumber, 1) << "a key typed while loading chose a number";
            EXPECT_FALSE(game.mouseHeld);
            for (int i = 0; i < cellCount; ++i) {
                if (!game.puzzle.cells[i].given) {
                    KtPoint centre = harness::cellCentre(game, i / 9, i % 9);
                    harness::click(centre.x, centre.y);
                    break;
                }
            }
        })
        .waitFor([](Sudoku& game) { return openCellsFilled(game) == 1 && game.history.canUndo(); },
                 "a click after the new game to place a digit", 15);
    EXPECT_TRUE(run.play(3));
}

// The cells the drawing test fills, all in one row: P takes its solution
// digit, Q the digit of the given G2 (both then clash), M two marks: its
// solution digit and the digit of the given G (that mark clashes below
// Hard).
struct DrawnCells {
    KtPoint p, q, m, g, g2;
    bool found = false;
};

DrawnCells chooseDrawnCells(const Sudoku& game)
{
    DrawnCells chosen;
    for (int y = 1; y < 8 && !chosen.found; ++y) {
        std::vector<int> open, given;
        for (int x = 1; x < 8; ++x)
            (game.puzzle.cell(x, y).given ? given : open).push_back(x);
        if (open.size() >= 3 && given.size() >= 2) {
            chosen.p = KtPoint(open[0], y);
            chosen.q = KtPoint(open[1], y);
            chosen.m = KtPoint(open[2], y);
            chosen.g = KtPoint(given[0], y);
            chosen.g2 = KtPoint(given[1], y);
            chosen.found = true;
        }
    }
    return chosen;
}

TEST(PlayScreen, DrawsTheBoardPanelClockAndButtonsAsTheGameStands)
{
    useOwnSettingsFolder();
    using harness::clickNow;
    using harness::pressKeyNow;
    ScriptedRun run;
    DrawnCells cells;
    int pausedAt = 0;
    auto clickCell = [](Sudoku& game, KtPoint cell, int button) {
        KtPoint centre = harness::cellCentre(game, cell.x, cell.y);
        clickNow(centre.x, centre.y, button);
    };
    auto value = [](Sudoku& game, KtPoint cell) { return game.puzzle.cell(cell.x, cell.y).value; };

    harness::startGame(run, 1);
    run.then([&](Sudoku& game) {
        cells = chooseDrawnCells(game);
        ASSERT_TRUE(cells.found);
        const int w = game.playScreen.zoneSprites[0].width(), h = game.playScreen.zoneSprites[0].height();
        ASSERT_GT(w, 0);

        Frame frame = harness::drawFrameNow();
        EXPECT_EQ(harness::closestPicture(frame, {"undo_button.png", "undo_void.png"}, game.playScreen.undoRect.x, game.playScreen.undoRect.y),
                  1)
            << "no undo_void.png while there is nothing to undo";
        EXPECT_EQ(harness::closestPicture(frame, {"redo_button.png", "redo_void.png"}, game.playScreen.redoRect.x,
                                          game.playScreen.redoRect.y),
                  1)
            << "no redo_void.png while there is nothing to redo";
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                const KtRect inside = cellInside(game, x, y);
                const KtPoint centre = harness::cellCentre(game, x, y);
                if (game.puzzle.cell(x, y).given) {
                    EXPECT_TRUE(inkCentredAt(frame, game.playScreen.originalFont, inside, centre)) << "given at " << x << ", " << y;
                } else {
                    EXPECT_EQ(inkCount(frame, game.playScreen.originalFont, inside) + inkCount(frame, game.playScreen.puzzleFont, inside), 0)
                        << "open cell " << x << ", " << y << " shows a digit";
                }
            }
        }

        game.selectedNumber = game.puzzle.solution[cellIndex(cells.p.x, cells.p.y)];
        clickCell(game, cells.p, 1);
        pressKeyNow(vkDigit0 + value(game, cells.g2));
        clickCell(game, cells.q, 1);
        pressKeyNow(vkDigit0 + game.puzzle.solution[cellIndex(cells.m.x, cells.m.y)]);
        clickCell(game, cells.m, rightButton);
        pressKeyNow(vkDigit0 + value(game, cells.g));
        clickCell(game, cells.m, rightButton);
        ASSERT_TRUE(game.puzzle.cell(cells.q.x, cells.q.y).conflict);

        frame = harness::drawFrameNow();
        struct {
            KtPoint cell;
            const KtFont* font;
            const char* what;
        } digits[] = {{cells.p, &game.playScreen.puzzleFont, "entered digit"},
                      {cells.q, &game.playScreen.conflictFont, "clashing digit"},
                      {cells.g2, &game.playScreen.conflictFont, "clashing given"},
                      {cells.g, &game.playScreen.originalFont, "given"}};
        for (const auto& digit : digits) {
            const KtRect inside = cellInside(game, digit.cell.x, digit.cell.y);
            EXPECT_TRUE(inkCentredAt(frame, *digit.font, inside, harness::cellCentre(game, digit.cell.x, digit.cell.y)))
                << digit.what;
            for (const KtFont* other : {&game.playScreen.originalFont, &game.playScreen.puzzleFont, &game.playScreen.conflictFont}) {
                if (other != digit.font) {
                    EXPECT_EQ(inkCount(frame, *other, inside), 0) << digit.what << " in two fonts";
                }
            }
        }
        // Marks in a 3 x 3 layout: 1 2 3 on top, 7 8 9 at the bottom.
        const KtRect m = harness::cellArea(game, cells.m.x, cells.m.y);
        for (int k = 0; k < 9; ++k) {
            const KtRect third(m.x + w * (k % 3) / 3, m.y + h * (k / 3) / 3, w / 3, h / 3);
            const KtPoint centre(third.x + w / 6, third.y + h / 6);
            const bool clashing = k + 1 == value(game, cells.g);
            const bool plain = k + 1 == game.puzzle.solution[cellIndex(cells.m.x, cells.m.y)];
            if (plain)
                EXPECT_TRUE(inkCentredAt(frame, game.playScreen.puzzleSmallFont, third, centre)) << "mark " << k + 1;
            else if (clashing)
                EXPECT_TRUE(inkCentredAt(frame, game.playScreen.conflictSmallFont, third, centre)) << "mark " << k + 1;
            else
                EXPECT_EQ(inkCount(frame, game.playScreen.puzzleSmallFont, third) + inkCount(frame, game.playScreen.conflictSmallFont, third), 0)
                    << "mark " << k + 1 << " shown";
        }

        // The selection picture sits one pixel inside the selected cell.
        ASSERT_EQ(game.selectedCell.x, cells.m.x);
        const int sx = 176 + w * cells.m.x, sy = 47 + h * cells.m.y;
        const double placed = harness::pictureDistance(frame, "game_select.png", sx, sy);
        EXPECT_LT(placed, 4.0);
        EXPECT_LT(placed + 4.0, harness::pictureDistance(frame, "game_select.png", sx - 1, sy - 1));

        // Caption and best time of a fresh profile.
        EXPECT_TRUE(harness::showsText(frame, game.playScreen.gameBackground, game.mainFont, 185, 10, KtString("Classic (Normal)")));
        KtString best("Anonymous - 10:00:00");
        EXPECT_TRUE(harness::showsText(frame, game.playScreen.gameBackground, game.mainFont, 670 - game.mainFont.textWidth(best),
                                       10, best));
        EXPECT_TRUE(showsClock(game, frame, clockSeconds(game)));
    });

    // The buttons: highlighted under the pointer, pressed while held with
    // the press inside, normal when the pointer left; undo_void.png once
    // nothing is left to undo, whatever the pointer does.
    run.then([&](Sudoku& game) {
        auto shown = [&](const Frame& frame, const char* stem, const KtRect& rect) {
            std::string s(stem);
            return harness::closestPicture(frame,
                                           {(s + "_button.png").c_str(), (s + "_down.png").c_str(),
                                            (s + "_highlight.png").c_str()},
                                           rect.x, rect.y);
        };
        harness::moveMouseNow(game.playScreen.pauseRect.x + 5, game.playScreen.pauseRect.y + 5);
        Frame frame = harness::drawFrameNow();
        EXPECT_EQ(shown(frame, "pause", game.playScreen.pauseRect), 2);
        EXPECT_EQ(shown(frame, "exit_game", game.playScreen.exitGameRect), 0);
        EXPECT_EQ(shown(frame, "undo", game.playScreen.undoRect), 0);
        EXPECT_EQ(shown(frame, "reset", game.playScreen.resetRect), 0);
        harness::pressMouseNow(game.playScreen.resetRect.x + 5, game.playScreen.resetRect.y + 5);
        EXPECT_EQ(shown(harness::drawFrameNow(), "reset", game.playScreen.resetRect), 1);
        harness::moveMouseNow(game.playScreen.resetRect.x + 5, game.playScreen.resetRect.y - 5);
        EXPECT_EQ(shown(harness::drawFrameNow(), "reset", game.playScreen.resetRect), 0);
        harness::moveMouseNow(game.playScreen.exitGameRect.x + 5, game.playScreen.exitGameRect.y + 5);
        EXPECT_EQ(shown(harness::drawFrameNow(), "exit_game", game.playScreen.exitGameRect), 2);
        harness::releaseMouseNow(100, 30);
        EXPECT_EQ(game.state, StatePlaying);

        harness::moveMouseNow(game.playScreen.undoRect.x + 5, game.playScreen.undoRect.y + 5);
        while (game.history.canUndo())
            pressKeyNow(vkZ);
        EXPECT_EQ(harness::closestPicture(harness::drawFrameNow(),
                                          {"undo_button.png", "undo_down.png", "undo_highlight.png", "undo_void.png"},
                                          game.playScreen.undoRect.x, game.playScreen.undoRect.y),
                  3);
        EXPECT_EQ(harness::closestPicture(harness::drawFrameNow(), {"redo_button.png", "redo_void.png"},
                                          game.playScreen.redoRect.x, game.playScreen.redoRect.y),
                  0)
            << "redo greyed with every step undone";
    });

    // The note box shows its check in note mode, its highlight under the
    // pointer otherwise; the panel swaps its numbers for the small ones.
    // The panel's highlight marks the slot a click at the pointer would
    // choose, and the selection the chosen number.
    run.then([&](Sudoku&) {
        harness::moveMouseNow(745, 15);
        Frame frame = harness::drawFrameNow();
        EXPECT_EQ(harness::closestPicture(frame, {"game_check.png", "game_check_highlight.png"}, 739, 8), 1);
        EXPECT_EQ(harness::closestPicture(frame, {"game_side_numbers.png", "game_side_numbers_small.png"}, 724, 75), 0);
        clickNow(745, 15);
        frame = harness::drawFrameNow();
        EXPECT_EQ(harness::closestPicture(frame, {"game_check.png", "game_check_highlight.png"}, 739, 8), 0);
        EXPECT_EQ(harness::closestPicture(frame, {"game_side_numbers.png", "game_side_numbers_small.png"}, 724, 75), 1);
        // Centre marks: small numbers too; colours: the numbers on their
        // colours; then plain again.
        clickNow(745, 15);
        frame = harness::drawFrameNow();
        EXPECT_EQ(harness::closestPicture(frame, {"game_check.png", "game_check_highlight.png"}, 739, 8), 0);
        EXPECT_EQ(harness::closestPicture(frame, {"game_side_numbers.png", "game_side_numbers_small.png",
                                                  "game_side_colours.png"}, 724, 75), 1);
        clickNow(745, 15);
        frame = harness::drawFrameNow();
        EXPECT_EQ(harness::closestPicture(frame, {"game_side_numbers.png", "game_side_numbers_small.png",
                                                  "game_side_colours.png"}, 724, 75), 2);
        clickNow(745, 15);
        harness::moveMouseNow(100, 30);
        frame = harness::drawFrameNow();
        EXPECT_LT(harness::pictureDistance(frame, "game_background.png", 739, 8, KtRect(739, 8, 32, 32)), 1.0)
            << "the note box shows a picture with the pointer away and note mode off";

        pressKeyNow(vkDigit0 + 5);
        const Frame away = harness::drawFrameNow();
        auto slotArea = [](int k) { return KtRect(726, 77 + 50 * k, 46, 46); };
        const struct {
            int y, slot;
        } hovers[] = {{125, 0}, {126, 1}, {75, 0}, {574, 9}, {325, 4}, {326, 5}};
        for (const auto& hover : hovers) {
            harness::moveMouseNow(750, hover.y);
            frame = harness::drawFrameNow();
            for (int k = 0; k < 10; ++k) {
                const bool lit = harness::pixelsDiffering(frame, away, slotArea(k)) > 0;
                EXPECT_EQ(lit, k == hover.slot && k != 5) << "pointer at y = " << hover.y << ", slot " << k;
            }
        }
        harness::moveMouseNow(100, 30);
        pressKeyNow(vkBackspace);
        frame = harness::drawFrameNow();
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(harness::pixelsDiffering(frame, away, slotArea(k)) > 0, k == 0 || k == 5)
                << "the selection moved from 5 to the eraser, slot " << k;
        EXPECT_LT(harness::pictureDistance(frame, "game_side_select.png", 726, 77) + 8.0,
                  harness::pictureDistance(frame, "game_side_select.png", 726, 77 + 50 * 5));
    });

    // A stopped clock hides the digits and marks, not the panel, and stands
    // still; resumed, it shows the same time and the digits come back.
    run.then([&](Sudoku& game) {
           game.clock.pauseStart = getSeconds();
           pausedAt = clockSeconds(game);
           Frame frame = harness::drawFrameNow();
           EXPECT_EQ(digitInkOnBoard(game, frame), 0) << "digits shown while the clock is stopped";
           EXPECT_EQ(harness::closestPicture(frame, {"game_side_numbers.png", "game_side_numbers_small.png"}, 724, 75), 0);
           EXPECT_LT(harness::pictureDistance(frame, "game_side_numbers.png", 724, 75), 4.0);
       })
        .skipFrames(17)
        .then([&](Sudoku& game) {
            Frame frame = harness::drawFrameNow();
            EXPECT_TRUE(showsClock(game, frame, pausedAt)) << "the clock ran while stopped";
            game.playScreen.resumeClock();
            EXPECT_EQ(game.clock.pauseStart, 0.0f);
            frame = harness::drawFrameNow();
            EXPECT_TRUE(showsClock(game, frame, pausedAt + 1) || showsClock(game, frame, pausedAt))
                << "the stopped time counts";
            EXPECT_GT(digitInkOnBoard(game, frame), 0);
        });

    // A game past a day shows the hours of the day; the best time shows all
    // its hours. The caption names the kind and difficulty of the game.
    run.then([&](Sudoku& game) {
        game.clock.startTime = getSeconds() - (25 * 3600 + 61 + 0.5f);
        game.kind = PuzzleKind::Chaos;
        game.difficulty = Difficulty::Hard;
        const int best = PlayerProfile::bestTimeIndex(2, 2, 0);
        game.profile.bestTimes[best] = 100 * 3600 + 59.9f;
        Frame frame = harness::drawFrameNow();
        EXPECT_TRUE(showsClock(game, frame, 3600 + 61));
        EXPECT_TRUE(harness::showsText(frame, game.playScreen.gameBackground, game.mainFont, 185, 10, KtString("Chaos (Hard)")));
        KtString text("Anonymous - 100:00:59");
        EXPECT_TRUE(harness::showsText(frame, game.playScreen.gameBackground, game.mainFont, 670 - game.mainFont.textWidth(text),
                                       10, text));
        game.profile.bestTimes[best] = 0.0f;
        frame = harness::drawFrameNow();
        EXPECT_TRUE(harness::showsText(frame, game.playScreen.gameBackground, game.mainFont, 400, 10, KtString()))
            << "a best time of 0 is shown";
    });
    EXPECT_TRUE(run.play(5));
}

// The whole puzzle placed digit by digit from the solution: each digit's
// ninth clash-free placement lays the overlay over its slot and plays the
// sound once; taking one away and placing it again plays it again; nine
// placements of which one clashes do not count. The last cell solves the
// board: the clock stops and the finishing sound plays.
// Every grade line, the longest names among them, is written whole within
// the clock box's width above it, so none comes near the board.
TEST(PlayScreen, EveryGradeFitsWithinTheClockBoxWidth)
{
    useOwnSettingsFolder();
    ScriptedRun run;
    harness::startGame(run, 1);
    run.then([](Sudoku& game) {
        const uint32_t ink = harness::fontInk(game.playScreen.smallFont);
        const KtRect line(0, play::gradeY - 4, play::boardLeft, 22);
        for (int t = 0; t < techniqueCount; ++t) {
            game.grade = static_cast<Technique>(t);
            const std::string text = gradeLine(game.grade);
            EXPECT_LE(play::gradeX + game.playScreen.smallFont.textWidth(KtString::fromText(text.c_str())), play::gradeRight)
                << text;
            const harness::Ink drawn = harness::inkIn(harness::drawFrameNow(), line, ink);
            ASSERT_GT(drawn.count, 0) << text;
            EXPECT_LE(drawn.bounds.x + drawn.bounds.w, play::gradeRight) << text;
        }
        harness::pressKey(harness::vkEscape);
    });
    EXPECT_TRUE(run.play(3));
}

TEST(PlayScreen, SolvingByClicksCompletesEachDigitAndStopsTheClock)
{
    useOwnSettingsFolder();
    using harness::clickNow;
    using harness::playsOf;
    ScriptedRun run;
    int finishedAt = 0;
    auto doneShown = [](const Frame& frame, int d) {
        return harness::pictureDistance(frame, "game_done.png", 724, 75 + 50 * d) < 4.0;
    };
    harness::startGame(run, 0);
    run.then([&](Sudoku& game) {
        harness::forgetAllPlays(game);
        auto clickCell = [&](int x, int y) {
            KtPoint centre = harness::cellCentre(game, x, y);
            clickNow(centre.x, centre.y);
        };
        std::vector<KtPoint> open[10];
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (!game.puzzle.cell(x, y).given)
                    open[game.puzzle.solution[cellIndex(x, y)]].push_back(KtPoint(x, y));
        ASSERT_FALSE(open[9].empty());
        const KtPoint last = open[9].back();
        open[9].pop_back();

        for (int d = 1; d <= 9; ++d) {
            harness::pressKeyNow(vkDigit0 + d);
            if (d == 2 && !open[2].empty()) {
                // The last 2 in a wrong cell: the ninth 2 clashes.
                KtPoint wrong = open[3].front();
                for (size_t i = 0; i + 1 < open[2].size(); ++i)
                    clickCell(open[2][i].x, open[2][i].y);
                clickCell(wrong.x, wrong.y);
                Frame frame = harness::drawFrameNow();
                EXPECT_FALSE(doneShown(frame, 2)) << "nine 2s with a clash count as complete";
                EXPECT_EQ(playsOf(game.playScreen.doneSound), 0);
                clickCell(wrong.x, wrong.y); // the same number again empties it
                clickCell(open[2].back().x, open[2].back().y);
            } else {
                for (const KtPoint& cell : open[d])
                    clickCell(cell.x, cell.y);
            }
            if (d == 9) {
                EXPECT_EQ(game.clock.finishTime, 0.0f);
                EXPECT_EQ(playsOf(game.finishSound), 0);
                continue;
            }
            Frame frame = harness::drawFrameNow();
            EXPECT_TRUE(doneShown(frame, d)) << "digit " << d << " complete without its overlay";
            EXPECT_FALSE(doneShown(frame, d + 1));
            EXPECT_EQ(playsOf(game.playScreen.doneSound), 1) << "digit " << d;
            harness::drawFrameNow();
            EXPECT_EQ(playsOf(game.playScreen.doneSound), 1) << "digit " << d << ": the sound played again";
            harness::forgetPlays(game.playScreen.doneSound);
            if (d == 1 && !open[1].empty()) {
                const KtPoint again = open[1].front();
                clickCell(again.x, again.y);
                EXPECT_FALSE(doneShown(harness::drawFrameNow(), 1));
                clickCell(again.x, again.y);
                EXPECT_TRUE(doneShown(harness::drawFrameNow(), 1));
                EXPECT_EQ(playsOf(game.playScreen.doneSound), 1) << "a digit completed again stayed silent";
                harness::forgetPlays(game.playScreen.doneSound);
            }
        }

        // The last click goes through the loop: the game-over flow that it
        // starts runs loops of its own.
        const KtPoint lastCentre = harness::cellCentre(game, last.x, last.y);
        harness::click(lastCentre.x, lastCentre.y);
    });
    run.then([&](Sudoku& game) {
        EXPECT_NE(game.clock.finishTime, 0.0f) << "the solved board did not end the game";
        EXPECT_EQ(playsOf(game.finishSound), 1);
        EXPECT_EQ(game.state, StatePlaying);
        finishedAt = clockSeconds(game);
        Frame frame = harness::drawFrameNow();
        EXPECT_TRUE(doneShown(frame, 9));
        EXPECT_TRUE(showsClock(game, frame, finishedAt));
    });
    run.skipFrames(17).then([&](Sudoku& game) {
        Frame frame = harness::drawFrameNow();
        EXPECT_TRUE(showsClock(game, frame, finishedAt)) << "the clock runs on after the board was solved";
    });
    EXPECT_TRUE(run.play(7));
}

// Every slot of the panel shows how many of its digit are still to place,
// small in its corner, in the dark font on the chosen slot; a placement
// counts down at once, a clashing one too, and a complete digit shows its
// tick instead. Note mode moves the 3's count clear of its small digit.
TEST(PlayScreen, ThePanelCountsTheDigitsLeftToPlace)
{
    useOwnSettingsFolder();
    ScriptedRun run;
    harness::startGame(run, 0);
    run.then([&](Sudoku& game) {
        PlayScreen& screen = game.playScreen;
        // The slot drawn afresh with the count in its corner looks as the
        // frame does there.
        auto countShown = [&](const Frame& frame, int d, int left, bool atLeft = false) {
            const bool chosen = d == game.selectedNumber;
            const KtFont& font = chosen ? screen.countChosenFont : screen.countFont;
            const KtString text("%d", left);
            const int room = layout::panelInset + layout::panelCountMargin;
            const int x = atLeft ? play::panelX + room : play::panelX + play::panelSlot - room - font.textWidth(text);
            const KtRect corner(x, play::panelY + play::panelSlot * d + room, font.textWidth(text),
                                font.textHeight(text));
            if (inkCount(frame, font, corner) == 0)
                return false;
            screen.gameBackground.draw();
            if (chosen)
                screen.sideSelectSprite.drawAt(play::panelMarkAt(d));
            (game.noteMode != NoteMode::Plain ? screen.sideNumbersSmallSprite : screen.sideNumbersSprite)
                .drawAt(play::panelX, play::panelY);
            font.drawText(corner.x, corner.y, text);
            const Frame expected = readFramePixels();
            for (int y = corner.y; y < corner.bottom(); ++y)
                for (int x = corner.x; x < corner.right(); ++x)
                    if (framePixel(frame, x, y) != framePixel(expected, x, y))
                        return false;
            return true;
        };
        harness::pressKeyNow(vkDigit0 + 1);
        Frame frame = harness::drawFrameNow();
        for (int d = 1; d <= 9; ++d) {
            const int left = digitsLeft(game.puzzle, d);
            ASSERT_GT(left, 0) << "a generated puzzle with a digit given nine times";
            EXPECT_TRUE(countShown(frame, d, left)) << "digit " << d << " with " << left << " left";
        }

        // A 1 placed in an open cell where it clashes still counts.
        KtPoint open(-1, -1);
        for (int i = 0; i < cellCount && open.x < 0; ++i)
            if (!game.puzzle.cells[i].given && game.puzzle.solution[i] != 1)
                open.set(i / boardSize, i % boardSize);
        const int before = digitsLeft(game.puzzle, 1);
        const KtPoint centre = harness::cellCentre(game, open.x, open.y);
        harness::clickNow(centre.x, centre.y);
        ASSERT_EQ(game.puzzle.cell(open.x, open.y).value, 1);
        EXPECT_TRUE(countShown(harness::drawFrameNow(), 1, before - 1));
        harness::clickNow(centre.x, centre.y); // empties it again

        // Every 1 in its place: the tick, no count.
        for (int i = 0; i < cellCount; ++i)
            if (!game.puzzle.cells[i].given && game.puzzle.solution[i] == 1) {
                const KtPoint at = harness::cellCentre(game, i / boardSize, i % boardSize);
                harness::clickNow(at.x, at.y);
            }
        frame = harness::drawFrameNow();
        EXPECT_LT(harness::pictureDistance(frame, "game_done.png", 724, 75 + 50), 4.0);
        for (int left = 0; left <= 9; ++left)
            EXPECT_FALSE(countShown(frame, 1, left)) << "a count over the tick";

        harness::pressKeyNow('T');
        frame = harness::drawFrameNow();
        EXPECT_TRUE(countShown(frame, 3, digitsLeft(game.puzzle, 3), true)) << "the 3's count in note mode";
        EXPECT_TRUE(countShown(frame, 4, digitsLeft(game.puzzle, 4))) << "the 4's count in note mode";
    });
    EXPECT_TRUE(run.play(7));
}

// With "show the cell's houses" on, every cell of the selected cell's row,
// column and zone is drawn a shade darker and every other cell as without
// it; nothing is shaded without a selection.
TEST(PlayScreen, TheSelectedCellsHousesAreShadedWithTheOption)
{
    useOwnSettingsFolder();
    ScriptedRun run;
    harness::startGame(run, 1);
    run.then([&](Sudoku& game) {
        auto lightness = [](uint32_t pixel) { return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF); };
        // A corner of each cell's inside, clear of digits and marks.
        auto cornerOf = [&](int x, int y) {
            const KtRect inside = cellInside(game, x, y);
            return KtPoint(inside.x + 1, inside.y + inside.h - 2);
        };
        auto frameWith = [&](bool houses) {
            game.options.showHouses = houses;
            harness::drawFrameNow();
            return readFramePixels();
        };
        harness::pressKeyNow(vkDigit0); // the eraser: no digit highlighted
        const std::vector<uint32_t> unselected = frameWith(true);
        const std::vector<uint32_t> none = frameWith(false);
        game.selectedCell.set(4, 2);
        const std::vector<uint32_t> plain = frameWith(false);
        const std::vector<uint32_t> shaded = frameWith(true);
        const int zone = game.puzzle.cell(4, 2).zone;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) {
                const KtPoint at = cornerOf(x, y);
                const bool house = x == 4 || y == 2 || game.puzzle.cell(x, y).zone == zone;
                EXPECT_EQ(framePixel(unselected, at.x, at.y), framePixel(none, at.x, at.y)) << "no selection";
                if (house)
                    EXPECT_LT(lightness(framePixel(shaded, at.x, at.y)), lightness(framePixel(plain, at.x, at.y)))
                        << "cell " << x << ", " << y << " of the houses";
                else
                    EXPECT_EQ(framePixel(shaded, at.x, at.y), framePixel(plain, at.x, at.y))
                        << "cell " << x << ", " << y << " outside them";
            }
    });
    EXPECT_TRUE(run.play(7));
}

// The cells holding the chosen digit show the highlight's frame, and its
// marks are drawn in the bold font; nothing of it with the eraser, with the
// option off or while the clock is stopped (the board hidden).
TEST(PlayScreen, TheChosenDigitIsHighlightedUnlessErasedSwitchedOffOrPaused)
{
    useOwnSettingsFolder();
    const DecodedImage highlight = harness::resourcePicture("game_highlight.png");
    ASSERT_GT(highlight.width, 0);
    int frameX = 0; // the first opaque column of the frame, halfway down
    while (frameX < highlight.width && harness::pictureAlpha(highlight, frameX, highlight.height / 2) < 255)
        ++frameX;
    ASSERT_LT(frameX, highlight.width);
    const uint32_t frameColour = harness::pictureColour(highlight, frameX, highlight.height / 2);

    KtPoint given(-1, -1), empty(-1, -1);
    int digit = 0;
    auto framed = [&](const Sudoku& game, const Frame& frame) {
        const KtRect area = harness::cellArea(game, given.x, given.y);
        return (framePixel(frame, area.x + frameX, area.y + highlight.height / 2) & 0xFFFFFF) == frameColour;
    };
    auto strongMarks = [&](const Sudoku& game, const Frame& frame) {
        return inkCount(frame, game.playScreen.highlightSmallFont, cellInside(game, empty.x, empty.y));
    };
    auto plainMarks = [&](const Sudoku& game, const Frame& frame) {
        return inkCount(frame, game.playScreen.puzzleSmallFont, cellInside(game, empty.x, empty.y));
    };
    ScriptedRun run;
    harness::startGame(run, 0);
    run.then([&](Sudoku& game) {
           for (int i = 0; i < cellCount; ++i) {
               const KtPoint cell(i / boardSize, i % boardSize);
               (game.puzzle.cells[i].given ? given : empty) = cell;
           }
           digit = game.puzzle.cell(given.x, given.y).value;
           game.puzzle.cell(empty.x, empty.y).marks[digit - 1] = true;
           harness::gameChanged();
           harness::pressKeyNow(vkDigit0 + digit);
           const Frame on = harness::drawFrameNow();
           EXPECT_TRUE(framed(game, on)) << "the chosen digit's cell is not framed";
           EXPECT_GT(strongMarks(game, on), 0) << "its mark is not bold";

           harness::pressKeyNow(vkDigit0);
           const Frame eraser = harness::drawFrameNow();
           EXPECT_FALSE(framed(game, eraser)) << "the eraser highlights";
           EXPECT_EQ(strongMarks(game, eraser), 0);
           EXPECT_GT(plainMarks(game, eraser), 0);

           harness::pressKeyNow(vkDigit0 + digit);
           game.options.highlightDigit = false;
           harness::gameChanged();
           const Frame off = harness::drawFrameNow();
           EXPECT_FALSE(framed(game, off)) << "switched off, yet highlighted";
           EXPECT_EQ(strongMarks(game, off), 0);
           EXPECT_GT(plainMarks(game, off), 0);

           game.options.highlightDigit = true;
           game.clock.pauseStart = getSeconds();
           harness::gameChanged();
           const Frame paused = harness::drawFrameNow();
           EXPECT_FALSE(framed(game, paused)) << "the hidden board shows the highlight";
           EXPECT_EQ(strongMarks(game, paused) + plainMarks(game, paused), 0);
           game.playScreen.resumeClock();
           harness::gameChanged();
       });
    EXPECT_TRUE(run.play(2));
}

} // namespace
