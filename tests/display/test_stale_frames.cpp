// Frames on demand in the whole game: idle screens draw next to nothing,
// and the harness's check for stale frames (every skipped frame drawn and
// compared with the last one presented) catches a picture that changed
// without saying so and stays quiet over scripted play.
#include "display/display.h"
#include "base/frame_requests.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "media/kt_sprite.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_button.h"
#include "widgets/kt_dialog.h"
#include "widgets/kt_textbox.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

void useOwnSettingsFolder()
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Frames of a run counted from the first frame of the menu.
struct MenuFrames {
    int first = -1;       // the due frame the menu first showed in
    long drawnBefore = 0; // frames drawn up to and with that one

    // The number of the frame counted from the menu's first, -1 before it.
    int at(const Sudoku& game, int frame)
    {
        if (first < 0 && game.state == StateMenu) {
            first = frame;
            drawnBefore = harness::framesDrawn();
        }
        return first < 0 ? -1 : frame - first;
    }
};

// Draws the screen as it stands with the sprites' drawing shortcuts on and
// off, and expects the same pixels. The requests made while drawing are
// left as they were.
void expectShortcutsChangeNothing(const char* screen)
{
    FrameRequests requests = currentFrameRequests();
    spriteDrawShortcuts = false;
    drawLayers();
    std::vector<uint8_t> without = readRawFrame();
    spriteDrawShortcuts = true;
    drawLayers();
    std::vector<uint8_t> with = readRawFrame();
    restoreFrameRequests(requests);
    int different = 0;
    for (std::size_t i = 0; i < with.size(); i += 4)
        different += with[i] != without[i] || with[i + 1] != without[i + 1] || with[i + 2] != without[i + 2];
    EXPECT_EQ(different, 0) << "pixels of the " << screen << " that the drawing shortcuts change";
}

using harness::centreOf;
using harness::vkBackspace;
using harness::vkDigit0;
using harness::vkEnter;
using harness::vkEscape;

// The splash ends at once: the clock is moved on by its two seconds.
void skipSplash(const Sudoku& game, int frame)
{
    if (game.state == StateSplash && frame == 1)
        advanceClock(2.0);
}

TEST(FramesOnDemand, TheIdleMenuDrawsAtMostOneFrameInFiveSeconds)
{
    useOwnSettingsFolder();
    MenuFrames menu;
    float menuSince = 0.0f;
    long drawnWhileIdle = -1;
    int dueWhileIdle = 0;
    harness::playGame([&](Sudoku& game, int frame) {
        skipSplash(game, frame);
        if (frame == 0)
            expectShortcutsChangeNothing("splash");
        int n = menu.at(game, frame);
        if (n == 0) {
            menuSince = getSeconds();
            expectShortcutsChangeNothing("menu");
        }
        if (n > 0 && getSeconds() - menuSince >= 5.0f && drawnWhileIdle < 0) {
            drawnWhileIdle = harness::framesDrawn() - menu.drawnBefore;
            dueWhileIdle = n;
            harness::closeWindow();
        }
    }, 1, 200);
    ASSERT_GE(drawnWhileIdle, 0) << "the menu never stayed for five seconds";
    EXPECT_LE(drawnWhileIdle, 1);
    // The harness keeps frames coming at the loop's pace: five seconds hold
    // 75 of them. A loaded machine that wakes the loop late loses a few;
    // a loop that stopped running the frames it is asked for would run
    // only a handful.
    EXPECT_GE(dueWhileIdle, 38) << "the frames asked for at every frame did not come";
}

// A layer whose picture the test changes behind the loop's back.
class Square : public KtEvents {
public:
    uint32_t colour = 0xFF0000FF;
    void onDraw() override { fillRect(KtColour(colour), KtRect(10, 10, 40, 40)); }
};

TEST(FramesOnDemand, APictureChangedWithoutNoticeIsReportedAsStale)
{
    for (bool notified : {false, true}) {
        useOwnSettingsFolder();
        std::unique_ptr<Square> square;
        MenuFrames menu;
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            harness::playGame([&](Sudoku& game, int frame) {
                skipSplash(game, frame);
                int n = menu.at(game, frame);
                if (n == 1)
                    square = std::make_unique<Square>();
                if (n == 4) {
                    square->colour = 0xFF00FF00;
                    if (notified)
                        harness::gameChanged();
                }
                if (n == 6)
                    harness::gameChanged();
                if (n == 8) {
                    square.reset();
                    harness::closeWindow();
                }
            }, 1, 200);
        }
        if (notified) {
            EXPECT_EQ(failures.size(), 0) << "a change said aloud is no stale frame";
            continue;
        }
        // The frames after the change and before anything was drawn again.
        ASSERT_EQ(failures.size(), 2);
        for (int i = 0; i < 2; ++i) {
            std::string message = failures.GetTestPartResult(i).message();
            EXPECT_NE(message.find("stale frame " + std::to_string(menu.first + 5 + i)), std::string::npos)
                << message;
            EXPECT_NE(message.find("state menu, top layer (anonymous namespace)::Square"), std::string::npos)
                << message;
        }
    }
}

PlatformMessage keyMessage(PlatformMessageType type, int virtualKey, bool extended = false)
{
    PlatformMessage m;
    m.type = type;
    m.virtualKey = virtualKey;
    m.extended = extended;
    return m;
}

void holdKey(int virtualKey, bool extended = false)
{
    harness::post(keyMessage(PlatformMessageType::KeyDown, virtualKey, extended));
}

void releaseKey(int virtualKey, bool extended = false)
{
    harness::post(keyMessage(PlatformMessageType::KeyUp, virtualKey, extended));
}

// The name-entry dialog over the menu: the caret blinking, typing, a held
// Backspace repeating, a selection made with Shift, a click placing the caret,
// the done button lit, pressed and clicked. Every skipped frame is checked;
// the blinking caret alone draws about two frames a second.
TEST(StaleFrames, TheTextDialogWithItsCaretTypingRepeatAndSelection)
{
    useOwnSettingsFolder();
    enum { virtualBackspace = 8, virtualShift = 16, virtualLeft = 37 };
    int opened = -1;
    long drawnAtIdleStart = 0, drawnWhileBlinking = -1;
    KtString answer;
    harness::playGame([&](Sudoku& game, int frame) {
        skipSplash(game, frame);
        if (game.state == StateMenu && opened < 0) {
            opened = frame;
            KtButton done(KtPoint(339, 364), KtString("done_button.png"), KtString("done_down.png"),
                          KtString("done_highlight.png"));
            KtTextbox box(&game.mainFont, KtColour(0xFFE46730), KtColour(0x80808080), KtString("Anonymous"),
                          KtRect(185, 312, 433, 23));
            answer = showTextDialog(KtString("dialog_background.png"), KtString("dialog_textbox.png"), done, box);
            harness::closeWindow();
            return;
        }
        const int n = opened < 0 ? -1 : frame - opened;
        switch (n) {
        case 5: harness::typeText("Rosalind"); break;
        case 10: drawnAtIdleStart = harness::framesDrawn(); break;
        case 40: drawnWhileBlinking = harness::framesDrawn() - drawnAtIdleStart; break;
        case 41: holdKey(virtualBackspace); break;
        case 60: releaseKey(virtualBackspace); break;
        case 62:
            holdKey(virtualShift);
            harness::pressKey(virtualLeft, true);
            harness::pressKey(virtualLeft, true);
            releaseKey(virtualShift);
            break;
        case 70: harness::click(200, 320); break;
        case 80: harness::moveMouse(345, 370); break;
        case 84: harness::pressAt(KtPoint(345, 370)); break;
        case 88: harness::moveMouse(100, 100); break;
        case 90: harness::moveMouse(345, 370); break;
        case 92: harness::releaseAt(KtPoint(345, 370)); break;
        default: break;
        }
    }, 1, 400);
    EXPECT_LT(std::string(answer.c_str()).size(), std::string("Rosalind").size())
        << "the held Backspace did not repeat: " << answer.c_str();
    // 30 frames (2 s) of a blinking caret: about four edges, each redrawing
    // only the box and checked against the whole picture.
    EXPECT_GE(drawnWhileBlinking, 2);
    EXPECT_LE(drawnWhileBlinking, 6);
    EXPECT_GE(harness::areaFramesChecked(), 2);
}

// Full screen and back with the menu showing, each kept for a while.
TEST(StaleFrames, FullScreenAndBack)
{
    useOwnSettingsFolder();
    MenuFrames menu;
    bool wasFullScreen = false;
    harness::playGame([&](Sudoku& game, int frame) {
        skipSplash(game, frame);
        switch (menu.at(game, frame)) {
        case 2: enterFullScreen(); break;
        case 4: harness::moveMouse(300, 300); break;
        case 10:
            wasFullScreen = displayState.fullScreen;
            leaveFullScreen();
            break;
        case 12: harness::moveMouse(200, 200); break;
        case 20: harness::closeWindow(); break;
        default: break;
        }
    }, 1, 200);
    EXPECT_TRUE(wasFullScreen);
    EXPECT_FALSE(displayState.fullScreen);
}

// A scenario: steps taken one after the other, each a number of frames after
// the one before and, when it has a condition, once that holds. The splash
// is skipped; the first step comes with the menu. The window is closed
// after the last step, and a question it raises (leaving a game) answered
// yes.
struct Step {
    int frames = 1;
    std::function<void(Sudoku&)> act;
    std::function<bool(Sudoku&)> until;
    const char* what = "";
};

void playScenario(const std::vector<Step>& steps, int maxFrames = 1500)
{
    std::size_t next = 0;
    int waited = 0;
    bool menuSeen = false, closed = false, answered = false;
    harness::playGame([&](Sudoku& game, int frame) {
        skipSplash(game, frame);
        menuSeen |= game.state == StateMenu;
        if (!menuSeen)
            return;
        if (closed) {
            if (!answered && topLayer() != bottomLayer()) {
                harness::pressKey(vkEnter);
                answered = true;
            }
            return;
        }
        if (next == steps.size()) {
            harness::closeWindow();
            closed = true;
            return;
        }
        const Step& step = steps[next];
        if (++waited < step.frames)
            return;
        if (step.until && !step.until(game)) {
            if (waited > step.frames + 300) {
                ADD_FAILURE() << "waited in vain for " << step.what;
                next = steps.size();
            }
            return;
        }
        if (step.act)
            step.act(game);
        ++next;
        waited = 0;
    }, 1, maxFrames);
    EXPECT_EQ(next, steps.size()) << "the game ended before the scenario did";
}

Step after(int frames, std::function<void(Sudoku&)> act = {})
{
    Step step;
    step.frames = frames;
    step.act = std::move(act);
    return step;
}

Step waitUntil(const char* what, std::function<bool(Sudoku&)> until)
{
    Step step;
    step.until = std::move(until);
    step.what = what;
    return step;
}

bool playing(Sudoku& game) { return game.state == StatePlaying; }

// Where the pointer goes, worked out from the game when it goes there.
using Place = std::function<KtPoint(Sudoku&)>;
Place at(int x, int y)
{
    return [x, y](Sudoku&) { return KtPoint(x, y); };
}
template <class Screen>
Place centreOfRect(Screen Sudoku::*screen, KtRect Screen::*rect)
{
    return [screen, rect](Sudoku& game) { return centreOf((game.*screen).*rect); };
}
Place cellAt(int column, int row)
{
    return [column, row](Sudoku& game) { return harness::cellCentre(game, column, row); };
}

// The pointer put on each place in turn, one a frame, so that every frame
// with a new hover is drawn where it changed and every other one is checked
// as skipped.
std::vector<Step> hoverOver(const std::vector<Place>& places)
{
    std::vector<Step> steps;
    for (const Place& place : places) {
        steps.push_back(after(1, [place](Sudoku& game) {
            const KtPoint p = place(game);
            harness::moveMouse(p.x, p.y);
        }));
    }
    return steps;
}

// Every hover of the menu: its four buttons, from one to the next and off
// them, and the difficulty rows.
std::vector<Place> menuPlaces()
{
    const auto menuButton = [](KtRect MenuScreen::*rect) { return centreOfRect(&Sudoku::menuScreen, rect); };
    return {menuButton(&MenuScreen::playRect),     menuButton(&MenuScreen::helpRect),     at(60, 60),
            menuButton(&MenuScreen::settingsRect), menuButton(&MenuScreen::exitMenuRect),
            menuButton(&MenuScreen::exitMenuRect), at(520, 260),
            at(520, 300),                          at(520, 340),                          at(700, 560)};
}

// Every place a dialog's buttons can be (the row of up to three buttons,
// the help's done button) and off them.
std::vector<Place> dialogPlaces()
{
    std::vector<Place> places;
    for (int x = 150; x <= 650; x += 50)
        places.push_back(at(x, 378));
    places.push_back(at(360, 537));
    places.push_back(at(100, 100));
    return places;
}

// Every hover of the board: cells, the number panel slot by slot, the note
// box and the four buttons.
std::vector<Place> boardPlaces()
{
    std::vector<Place> places = {cellAt(0, 0), cellAt(4, 4), cellAt(8, 8), at(745, 20)};
    for (int slot = 0; slot < 10; ++slot)
        places.push_back(at(745, 100 + 50 * slot));
    for (KtRect PlayScreen::*rect :
         {&PlayScreen::exitGameRect, &PlayScreen::pauseRect, &PlayScreen::undoRect, &PlayScreen::resetRect})
        places.push_back(centreOfRect(&Sudoku::playScreen, rect));
    return places;
}

// The steps of each part one after the other.
std::vector<Step> inTurn(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> steps;
    for (const std::vector<Step>& part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// Moves the game's clock on so that it shows the given whole seconds less
// a second and a half: the next frames see it tick over them.
void clockJustBefore(Sudoku& game, int seconds)
{
    advanceClock(seconds - 1.5 - (getSeconds() - game.clock.startTime));
}

// The menu's buttons lit, pressed and let go outside, the difficulty rows lit
// and chosen, then a game with every hover of the board: digits and marks
// by mouse and keys, the number
// panel, note mode and undo, and the clock ticking over a minute, an hour
// and a day, in a window and in full screen.
TEST(StaleFrames, TheMenuAndAGameWithItsClockOverMinutesHoursAndDays)
{
    useOwnSettingsFolder();
    auto move = [](KtPoint p) { return [p](Sudoku&) { harness::moveMouse(p.x, p.y); }; };
    std::vector<Step> steps = inTurn({hoverOver(menuPlaces()), {
        after(2, [](Sudoku& game) { harness::moveMouse(centreOf(game.menuScreen.playRect).x, centreOf(game.menuScreen.playRect).y); }),
        after(3, move(KtPoint(520, 300))),
        after(3, move(KtPoint(520, 340))),
        after(3, [](Sudoku& game) { harness::pressAt(centreOf(game.menuScreen.helpRect)); }),
        after(3, move(KtPoint(50, 50))),
        after(3, [](Sudoku&) { harness::releaseAt(KtPoint(50, 50)); }),
        after(3, [](Sudoku&) { harness::click(520, 340); }),
        after(3, [](Sudoku&) { harness::click(520, 300); }),
        after(3, [](Sudoku& game) { harness::click(centreOf(game.menuScreen.playRect).x, centreOf(game.menuScreen.playRect).y); }),
        waitUntil("the board", playing)}, hoverOver(boardPlaces()), {
        after(5, [&](Sudoku& game) {
            for (int i = 0; i < 9; ++i) {
                const Cell& c = game.puzzle.cell(i, 0);
                if (!c.given) {
                    KtPoint p = harness::cellCentre(game, i, 0);
                    harness::click(p.x, p.y, 1 + i % 2);
                }
            }
        }),
        after(10, [&](Sudoku& game) {
            KtPoint p = harness::cellCentre(game, 4, 4);
            harness::moveMouse(p.x, p.y);
            for (int d = 1; d <= 9; ++d)
                harness::pressKey(vkDigit0 + d);
            harness::pressKey(vkBackspace);
        }),
        after(10, [](Sudoku&) { harness::click(740, 250); }),  // a number of the panel
        after(5, [](Sudoku&) { harness::moveMouse(745, 20); }), // over the note box
        after(3, [](Sudoku&) { harness::click(745, 20); }),
        after(5, [&](Sudoku& game) {
            KtPoint p = harness::cellCentre(game, 8, 8);
            harness::click(p.x, p.y);
        }),
        after(5, [](Sudoku& game) { harness::click(centreOf(game.playScreen.undoRect).x, centreOf(game.playScreen.undoRect).y); }),
        after(10, [](Sudoku& game) { clockJustBefore(game, 60); }),
        after(30, [](Sudoku& game) { clockJustBefore(game, 3600); }),
        after(30, [](Sudoku& game) { clockJustBefore(game, 24 * 3600); }),
        after(30, [](Sudoku&) { enterFullScreen(); }), // the frame scaled up
        after(35, [](Sudoku&) { leaveFullScreen(); }),
        after(35),
    }});
    playScenario(steps);
    // The clock's ticks redraw only the clock, and each such frame was
    // compared with the whole picture of its moment.
    EXPECT_GE(harness::areaFramesChecked(), 4);
}

bool inMenu(Sudoku& game) { return game.state == StateMenu; }

// A dialog (or the game-over picture) is open above the screen, or none.
bool dialogOpen(Sudoku&) { return topLayer() != bottomLayer(); }
bool noDialog(Sudoku&) { return topLayer() == bottomLayer(); }

Step press(int virtualKey, int frames = 5)
{
    return after(frames, [virtualKey](Sudoku&) { harness::pressKey(virtualKey); });
}

template <class Screen>
Step clickOn(Screen Sudoku::*screen, KtRect Screen::*rect, int frames = 5)
{
    return after(frames, [screen, rect](Sudoku& game) {
        const KtPoint centre = centreOf((game.*screen).*rect);
        harness::click(centre.x, centre.y);
    });
}

// Every dialog of the game over the screen that opens it, with the pointer
// over every place its buttons can be: help and settings (every row, full
// screen and back, the clear question) from the menu; the pause, the reset
// and exit questions in a game; then the solved board's blinking game-over
// picture, the name entry with typing, a held Backspace and the caret, and
// the play-again question.
TEST(StaleFrames, EveryDialogOfTheGame)
{
    useOwnSettingsFolder();
    auto clickAt = [](int x, int y, int frames = 5) {
        return after(frames, [x, y](Sudoku&) { harness::click(x, y); });
    };
    long drawnBeforeBlink = 0, drawnInBlink = -1, drawnBeforeHover = 0, drawnInHover = -1;
    const std::vector<Step> overDialog = hoverOver(dialogPlaces());
    playScenario(inTurn({{
        clickOn(&Sudoku::menuScreen, &MenuScreen::helpRect, 3),
        waitUntil("the help", dialogOpen),
        after(10, [&](Sudoku&) {
            harness::moveMouse(345, 370);
            drawnBeforeHover = harness::framesDrawn();
        })}, overDialog, {
        after(2, [&](Sudoku&) { drawnInHover = harness::framesDrawn() - drawnBeforeHover; }),
        press(vkEscape),
        waitUntil("the menu again", noDialog),
        clickOn(&Sudoku::menuScreen, &MenuScreen::settingsRect),
        waitUntil("the settings", dialogOpen)}, overDialog, hoverOver({at(203, 273), at(203, 314), at(384, 273),
                                                                     at(384, 314), at(510, 283)}), {
        clickAt(384, 314),  // sound off
        clickAt(384, 273),  // sound on
        clickAt(203, 273),  // full screen
        clickAt(203, 314),  // a window again
        clickAt(510, 283),  // clear the best times?
        waitUntil("the clear question", [](Sudoku&) { return displayState.loopDepth == 3; })}, overDialog, {
        press(vkEscape),
        clickAt(345, 370),  // done
        waitUntil("the menu again", noDialog),
        clickOn(&Sudoku::menuScreen, &MenuScreen::playRect),
        waitUntil("the board", playing),
        clickOn(&Sudoku::playScreen, &PlayScreen::pauseRect, 10),
        waitUntil("the pause", dialogOpen)}, overDialog, {
        press(vkEnter, 20),
        waitUntil("the board again", noDialog),
        clickOn(&Sudoku::playScreen, &PlayScreen::resetRect, 10),
        waitUntil("the reset question", dialogOpen)}, overDialog, {
        press(vkEscape),
        waitUntil("the board again", noDialog),
        clickOn(&Sudoku::playScreen, &PlayScreen::exitGameRect, 10),
        waitUntil("the exit question", dialogOpen)}, overDialog, {
        press(vkEscape),
        waitUntil("the board again", noDialog),
        after(5, [](Sudoku& game) { harness::solveByClicks(game); }),
        waitUntil("the game-over picture", [](Sudoku& game) { return game.clock.finishTime != 0.0f; }),
        after(1, [&](Sudoku&) { drawnBeforeBlink = harness::framesDrawn(); }),
        after(30, [&](Sudoku&) { drawnInBlink = harness::framesDrawn() - drawnBeforeBlink; })},
        hoverOver({cellAt(0, 0), at(745, 120), centreOfRect(&Sudoku::playScreen, &PlayScreen::undoRect)}), {
        waitUntil("the name entry", [](Sudoku&) { return dynamic_cast<KtTextboxCore*>(topLayer()) != nullptr; }),
        after(10, [](Sudoku&) { harness::typeText("Grace"); })}, overDialog, {
        after(20, [](Sudoku&) { holdKey(vkBackspace); }),
        after(20, [](Sudoku&) { releaseKey(vkBackspace); }),
        press(vkEnter, 20),
        waitUntil("the play-again question", [](Sudoku& game) {
            return dialogOpen(game) && !dynamic_cast<KtTextboxCore*>(topLayer());
        })}, overDialog, {
        press(vkEscape),
        waitUntil("the menu again", inMenu)}, hoverOver(menuPlaces()), {
        after(10),
    }}));
    // Over the help: off its done button, onto it and off again; the moves
    // that change nothing draw nothing.
    EXPECT_GE(drawnInHover, 2);
    EXPECT_LE(drawnInHover, 4);
    // Two seconds of the blink: its edges and not much more.
    EXPECT_GE(drawnInBlink, 3);
    EXPECT_LE(drawnInBlink, 8);
}

TEST(FramesOnDemand, TheIdlePlayScreenDrawsAboutOneFrameASecond)
{
    useOwnSettingsFolder();
    long drawnBefore = 0, drawnIdle = 0, inAreaBefore = 0, inAreaIdle = 0;
    float idleSince = 0.0f, idleSeconds = 0.0f;
    playScenario({
        after(2, [](Sudoku& game) { harness::click(game.menuScreen.playRect.x + 10, game.menuScreen.playRect.y + 10); }),
        waitUntil("the board", playing),
        after(3, [&](Sudoku&) {
            drawnBefore = harness::framesDrawn();
            inAreaBefore = displayState.framesDrawnInArea;
            idleSince = getSeconds();
        }),
        after(75, [&](Sudoku&) {
            drawnIdle = harness::framesDrawn() - drawnBefore;
            inAreaIdle = displayState.framesDrawnInArea - inAreaBefore;
            idleSeconds = getSeconds() - idleSince;
        }),
    });
    ASSERT_GT(idleSeconds, 4.5f);
    EXPECT_GE(drawnIdle, static_cast<long>(idleSeconds) - 1);
    EXPECT_LE(drawnIdle, static_cast<long>(idleSeconds) + 2) << "in " << idleSeconds << " s";
    // The clock's first tick is drawn whole and kept; every later one
    // redraws only the clock.
    EXPECT_GE(inAreaIdle, drawnIdle - 1);
    EXPECT_GE(inAreaIdle, 3);
}

} // namespace
