// The keyboard focus in the whole game, through the window's messages: a
// table for each of the main menu, the exit question and the settings
// dialog (keys pressed, the control focused, what acting on it did), the
// ring drawn only once a navigation key was pressed, and a whole run of the
// game by keys alone, from the menu to quitting from it.
#include "app/sudoku.h"
#include "menus/settings_dialog.h"
#include "profile/game_options.h"
#include "puzzle/levels.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "tests/tools/colour_measures.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using harness::ScriptedRun;

struct Key {
    int virtualKey;
    bool extended;
    bool shift;
};

const Key tab{0x09, false, false}, shiftTab{0x09, false, true};
const Key left{0x25, true, false}, up{0x26, true, false}, right{0x27, true, false}, down{0x28, true, false};
const Key space{harness::vkSpace, false, false}, enter{harness::vkEnter, false, false};
const Key escape{harness::vkEscape, false, false};

void press(const Key& key)
{
    PlatformMessage pressed = keyDownMessage(key.virtualKey, key.extended);
    pressed.shift = key.shift;
    harness::post(pressed);
    harness::post(keyUpMessage(key.virtualKey, key.extended));
}

void pressAll(const std::vector<Key>& keys)
{
    for (const Key& key : keys)
        press(key);
}

std::vector<Key> times(int count, const Key& key)
{
    return std::vector<Key>(static_cast<std::size_t>(count), key);
}

std::vector<Key> operator+(std::vector<Key> first, const std::vector<Key>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

SettingsDialog* settingsOnTop()
{
    return dynamic_cast<SettingsDialog*>(topLayer());
}

void useOwnSettingsFolder()
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The menu's controls: the tabs 0 to 2, the level rows 3 to 7, then Play
// and Daily, the code box and its Go, Type in, then Help, Settings,
// Statistics and Exit.
constexpr int firstRow = 3, playControl = 8, codeBoxControl = 10, typeInControl = 12, helpControl = 13,
              settingsControl = 14, statisticsControl = 15, exitControl = 16;

TEST(KeyboardFocus, MenuKeysMoveTheFocusInReadingOrderAndWithinAGroupAndActOnIt)
{
    useOwnSettingsFolder();
    struct Case {
        const char* what;
        std::vector<Key> keys;
        int focused; // -1: none
        int kind;    // after the keys, from Classic
        int level;   // after the keys, from Easy
    };
    const Case cases[] = {
        {"no key", {}, -1, 0, 0},
        {"Tab", {tab}, 0, 0, 0},
        {"Shift+Tab", {shiftTab}, exitControl, 0, 0},
        {"Shift+Tab then Tab wrap", {shiftTab, tab}, 0, 0, 0},
        {"Tab in reading order", times(9, tab), playControl, 0, 0},
        {"Right enters at the chosen kind", {right}, 0, 0, 0},
        {"Right within the tabs", {right, right, right}, 2, 0, 0},
        {"Left wraps", {left, left}, 2, 0, 0},
        {"Space chooses a kind", {right, right, space}, 1, 1, 0},
        {"Down enters at the level in force", {down}, firstRow, 0, 0},
        {"Enter chooses a level", {down, down, down, enter}, firstRow + 2, 0, 2},
        {"Up wraps", {up, up}, firstRow + 4, 0, 0},
        {"Down moves no tab", {tab, down}, 0, 0, 0},
        {"Right from Play to Daily", times(9, tab) + std::vector<Key>{right}, playControl + 1, 0, 0},
        {"Down moves Play nowhere", times(9, tab) + std::vector<Key>{down}, playControl, 0, 0},
        {"Tab onto the code box and on past it", times(11, tab) + std::vector<Key>{tab}, codeBoxControl + 1, 0, 0},
        {"Tab onto the code box, Shift+Tab back", times(11, tab) + std::vector<Key>{shiftTab}, playControl + 1, 0, 0},
        {"Type in after the code box's row", times(13, tab), typeInControl, 0, 0},
        {"Down moves Type in nowhere", times(13, tab) + std::vector<Key>{down}, typeInControl, 0, 0},
        {"Right along the buttons", times(14, tab) + std::vector<Key>{right}, settingsControl, 0, 0},
        {"Left wraps the buttons", times(14, tab) + std::vector<Key>{left}, exitControl, 0, 0},
        {"Shift+Tab then Left", {shiftTab, left}, statisticsControl, 0, 0},
        {"Right twice along the buttons", times(14, tab) + std::vector<Key>{right, right}, statisticsControl, 0, 0},
    };
    ScriptedRun run;
    for (const Case& c : cases) {
        run.then([&c](Sudoku& g) {
               g.menuScreen.focus.clear();
               g.menuScreen.choose(MenuCommand::ChooseKind, 0);
               g.menuScreen.choose(MenuCommand::ChooseLevel, 0);
               pressAll(c.keys);
           })
            .then([&c](Sudoku& g) {
                EXPECT_EQ(g.state, StateMenu) << c.what;
                EXPECT_EQ(g.menuScreen.focus.focused(), c.focused) << c.what;
                EXPECT_EQ(g.profile.kind, c.kind) << c.what;
                EXPECT_EQ(static_cast<int>(levelInForce(g.profile, g.levelRecord)), c.level) << c.what;
            });
    }
    EXPECT_TRUE(run.play());
}

// The ring shows once a navigation key is pressed, and only then: the menu
// a mouse player sees stays as it was.
TEST(KeyboardFocus, TheRingShowsOnlyAfterANavigationKey)
{
    useOwnSettingsFolder();
    std::vector<uint32_t> before;
    ScriptedRun run;
    run.then([&](Sudoku& g) {
           harness::moveMouseNow(790, 590);
           before = harness::drawFrameNow();
           harness::pressKeyNow(0x51); // Q: no navigation key
           EXPECT_EQ(harness::drawFrameNow(), before) << "a key other than the navigation keys showed a ring";
           EXPECT_EQ(g.menuScreen.focus.focused(), -1);
           press(tab);
       })
        .then([&](Sudoku& g) {
            const std::vector<uint32_t> after = harness::drawFrameNow();
            ASSERT_EQ(after.size(), before.size());
            const KtRect tabRect = g.menuScreen.kindTabRects[0];
            // Just outside the tab, on its left and right: the ring.
            int changed = 0, changedFarAway = 0;
            for (int y = 0; y < frameHeight; ++y) {
                for (int x = 0; x < frameWidth; ++x) {
                    if (framePixel(after, x, y) == framePixel(before, x, y))
                        continue;
                    const bool nearTab = x >= tabRect.x - 8 && x < tabRect.x + tabRect.w + 8 && y >= tabRect.y - 8 &&
                                         y < tabRect.y + tabRect.h + 8;
                    ++(nearTab ? changed : changedFarAway);
                }
            }
            EXPECT_GT(changed, 2 * (tabRect.w + tabRect.h)) << "no ring around the focused tab";
            EXPECT_EQ(changedFarAway, 0);
        });
    EXPECT_TRUE(run.play());
}

colour::Srgb srgbOf(uint32_t argb)
{
    return {static_cast<double>((argb >> 16) & 0xFF), static_cast<double>((argb >> 8) & 0xFF),
            static_cast<double>(argb & 0xFF)};
}

// Along the ring's top and bottom, at every pixel, its dark frame or its
// light one differs clearly from what it covers, and the two frames differ
// in lightness, under every colour vision. The dark frame lies 5 and 6 px
// outside the control, the light one 3 and 4.
void expectRingStandsOut(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, const KtRect& r,
                         const std::string& what)
{
    for (const int darkY : {r.y - 6, r.y + r.h + 5}) {
        const int lightY = darkY < r.y ? darkY + 3 : darkY - 3;
        for (int x = r.x; x < r.x + r.w; ++x) {
            const colour::Srgb dark = srgbOf(framePixel(after, x, darkY));
            const colour::Srgb light = srgbOf(framePixel(after, x, lightY));
            const colour::Srgb underDark = srgbOf(framePixel(before, x, darkY));
            const colour::Srgb underLight = srgbOf(framePixel(before, x, lightY));
            for (colour::Vision v : colour::kVisions) {
                const double standsOut =
                    std::max(colour::difference(dark, underDark, v), colour::difference(light, underLight, v));
                ASSERT_GE(standsOut, 20.0) << what << " at " << x << "," << darkY << " under "
                                           << colour::visionName(v);
                const double apart = colour::lightness(colour::toSrgb(colour::simulate(light, v))) -
                                     colour::lightness(colour::toSrgb(colour::simulate(dark, v)));
                ASSERT_GE(apart, 60.0) << what << " under " << colour::visionName(v);
            }
        }
    }
}

// Every control of the menu and of the settings, focused in turn.
TEST(KeyboardFocus, TheRingStandsOutRoundEveryControlUnderEveryVision)
{
    useOwnSettingsFolder();
    ScriptedRun run;
    run.then([](Sudoku& g) {
           harness::moveMouseNow(790, 590);
           const std::vector<uint32_t> before = harness::drawFrameNow();
           std::vector<FocusControl> places;
           for (const MenuScreen::Control& control : g.menuScreen.controls())
               places.push_back(control.focus);
           g.menuScreen.focus.setControls(places);
           for (int i = 0; i < static_cast<int>(places.size()); ++i) {
               g.menuScreen.focus.focus(i);
               expectRingStandsOut(before, harness::drawFrameNow(), places[i].rect, "menu control " + std::to_string(i));
           }
           g.menuScreen.focus.clear();
           pressAll({shiftTab, left, left, enter});
       })
        .waitFor([](Sudoku&) { return settingsOnTop() != nullptr; }, "the settings")
        .then([](Sudoku&) {
            press(tab); // the focus takes the dialog's controls
        })
        .then([](Sudoku&) {
            SettingsDialog& settings = *settingsOnTop();
            const std::vector<FocusControl> places = settings.focus.controls();
            settings.focus.clear();
            const std::vector<uint32_t> before = harness::drawFrameNow();
            for (int i = 0; i < static_cast<int>(places.size()); ++i) {
                settings.focus.focus(i);
                expectRingStandsOut(before, harness::drawFrameNow(), places[i].rect,
                                    "settings control " + std::to_string(i));
            }
            settings.focus.clear();
            press(escape);
        })
        .waitFor([](Sudoku&) { return settingsOnTop() == nullptr; }, "the settings to close");
    EXPECT_TRUE(run.play());
}

// The exit question of a game: yes, no and main menu from the left.
TEST(KeyboardFocus, ExitQuestionKeysReachEveryButtonAndEscapeGoesOn)
{
    useOwnSettingsFolder();
    enum Outcome { GoOn, ToMenu };
    struct Case {
        const char* what;
        std::vector<Key> keys;
        int focused;
        Key answer;
        Outcome outcome;
    };
    const Case cases[] = {
        {"Escape is no", {}, -1, escape, GoOn},
        {"Tab to no", {tab, tab}, 1, enter, GoOn},
        {"Right then Left", {right, right, right, left}, 1, space, GoOn},
        {"Left wraps", {tab, left, left}, 1, space, GoOn},
        {"Escape with main menu focused", {shiftTab}, 2, escape, GoOn},
        {"Shift+Tab to main menu", {shiftTab}, 2, enter, ToMenu},
        {"Tab to main menu", {tab, tab, tab}, 2, space, ToMenu},
    };
    ScriptedRun run;
    harness::startGame(run, 0);
    for (const Case& c : cases) {
        run.then([](Sudoku& g) {
               // Back to the kept game by the menu's Continue, beside Type
               // in.
               if (g.state == StateMenu) {
                   g.menuScreen.focus.clear();
                   pressAll(times(14, tab) + std::vector<Key>{enter});
               }
           })
            .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "a game")
            .then([](Sudoku&) { press(escape); })
            .waitFor(harness::dialogOpen, "the exit question")
            .then([&c](Sudoku&) { pressAll(c.keys); })
            .then([&c](Sudoku&) {
                EXPECT_EQ(harness::openDialog()->focus.focused(), c.focused) << c.what;
                press(c.answer);
            })
            .waitFor(harness::dialogClosed, "the question to close")
            .then([&c](Sudoku& g) { EXPECT_EQ(g.state, c.outcome == GoOn ? StatePlaying : StateMenu) << c.what; });
    }
    EXPECT_TRUE(run.play());
}

// The settings' controls: the play rows 0 and 1, full screen and window 2
// and 3, sound on and off 4 and 5, clear the best times 6, clear the
// statistics 7 and done 8.
TEST(KeyboardFocus, SettingsKeysReachEveryRowClearAndDone)
{
    useOwnSettingsFolder();
    struct Case {
        const char* what;
        std::vector<Key> keys;
        int focused;
        bool highlightDigit, tidyMarks, sound; // after the keys
        bool typeToPlace = false, showHouses = false;
        DigitCheck check = DigitCheck::Clashes;
    };
    const DigitCheck clashes = DigitCheck::Clashes;
    const Case cases[] = {
        {"Tab and Space switch the first row", {tab, space}, 0, false, true, true},
        {"Right and Enter the second", {tab, right, enter}, 1, false, false, true},
        {"Down enters at the checked display row", {down}, 8, false, false, true},
        {"Down within the sound rows", times(10, tab) + std::vector<Key>{down, space}, 10, false, false, false},
        {"Up within the sound rows", times(11, tab) + std::vector<Key>{up, space}, 9, false, false, true},
        {"Shift+Tab to done", {shiftTab}, 13, false, false, true},
        {"Shift+Tab twice to clear the statistics", {shiftTab, shiftTab}, 12, false, false, true},
        {"Shift+Tab three times to clear", times(3, shiftTab), 11, false, false, true},
        {"Up from the statistics' clear to the best times'", {shiftTab, shiftTab, up}, 11, false, false, true},
        {"Tab thrice and Space switch type to place", times(3, tab) + std::vector<Key>{space}, 2, false, false, true,
         true},
        {"Right from it to the cell's houses", times(3, tab) + std::vector<Key>{right, space}, 3, false, false, true,
         true, true},
        {"Right within the digit check chooses the solution", times(5, tab) + std::vector<Key>{right, enter}, 5, false,
         false, true, true, true, DigitCheck::Solution},
        {"and further right off", times(5, tab) + std::vector<Key>{right, right, space}, 6, false, false, true, true,
         true, DigitCheck::Off},
        {"Left back to clashes", times(7, tab) + std::vector<Key>{left, left, space}, 4, false, false, true, true, true,
         clashes},
    };
    ScriptedRun run;
    run.then([](Sudoku&) { pressAll({shiftTab, left, left, enter}); })
        .waitFor([](Sudoku&) { return settingsOnTop() != nullptr; }, "the settings by keys");
    for (const Case& c : cases) {
        run.then([&c](Sudoku&) {
               settingsOnTop()->focus.clear();
               pressAll(c.keys);
           })
            .then([&c](Sudoku& g) {
                ASSERT_NE(settingsOnTop(), nullptr) << c.what;
                EXPECT_EQ(settingsOnTop()->focus.focused(), c.focused) << c.what;
                EXPECT_EQ(g.options.highlightDigit, c.highlightDigit) << c.what;
                EXPECT_EQ(g.options.tidyMarks, c.tidyMarks) << c.what;
                EXPECT_EQ(g.profile.soundOption != 0, c.sound) << c.what;
                EXPECT_EQ(g.options.typeToPlace, c.typeToPlace) << c.what;
                EXPECT_EQ(g.options.showHouses, c.showHouses) << c.what;
                EXPECT_EQ(g.options.check, c.check) << c.what;
            });
    }
    // Clear asks, and its question takes the keys: Escape is its no.
    run.then([](Sudoku& g) {
           g.profile.bestTimes[0] = 12.0f;
           settingsOnTop()->focus.clear();
           pressAll({shiftTab, shiftTab, shiftTab, space});
       })
        .waitFor(harness::dialogOpen, "the clear question")
        .then([](Sudoku&) { pressAll({tab, right}); })
        .then([](Sudoku&) {
            EXPECT_EQ(harness::openDialog()->focus.focused(), 1) << "no";
            press(escape);
        })
        .waitFor([](Sudoku&) { return settingsOnTop() != nullptr; }, "the settings again")
        .then([](Sudoku& g) {
            EXPECT_EQ(g.profile.bestTimes[0], 12.0f) << "no cleared the best times";
            press(escape);
        })
        .waitFor([](Sudoku& g) { return settingsOnTop() == nullptr && g.state == StateMenu; }, "the menu");
    EXPECT_TRUE(run.play());
}

// A whole run without a mouse event: Random and Hard chosen, a digit
// placed, the pause, the exit question's main menu, a setting switched and
// the program quit from the menu by Escape.
TEST(KeyboardFocus, AWholeRunByKeysAlone)
{
    useOwnSettingsFolder();
    bool highlightBefore = false;
    ScriptedRun run;
    run.then([](Sudoku&) {
           // Random; Tab to the rows and Down to Hard; Tab to Play.
           pressAll(std::vector<Key>{right, right, space, tab, tab, down, down, space} + times(3, tab) +
                    std::vector<Key>{enter});
       })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "a game", 120)
        .then([](Sudoku& g) {
            EXPECT_EQ(g.kind, PuzzleKind::Random);
            EXPECT_EQ(g.difficulty, Difficulty::Hard);
            pressAll({right, {harness::vkDigit0 + 5, false, false}, enter, space});
        })
        .waitFor(harness::dialogOpen, "the pause")
        .then([](Sudoku&) { press(space); })
        .waitFor(harness::dialogClosed, "the pause to close")
        .then([](Sudoku&) { press(escape); })
        .waitFor(harness::dialogOpen, "the exit question")
        .then([](Sudoku&) { pressAll({shiftTab, enter}); })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !harness::openDialog(); }, "the menu")
        .then([&](Sudoku& g) {
            highlightBefore = g.options.highlightDigit;
            // The focus is where it was left, on Play; after Daily, the
            // code box's row and Type in now the kept game's Continue.
            EXPECT_EQ(g.menuScreen.focus.focused(), playControl);
            pressAll(times(5, tab));
        })
        .then([](Sudoku& g) {
            const int at = g.menuScreen.focus.focused();
            ASSERT_EQ(at, typeInControl + 1);
            EXPECT_EQ(g.menuScreen.controls()[at].command, MenuCommand::Continue);
            // Tab to Help, Right to Settings.
            pressAll({tab, right, enter});
        })
        .waitFor([](Sudoku&) { return settingsOnTop() != nullptr; }, "the settings")
        .then([](Sudoku&) { pressAll({tab, space, escape}); })
        .waitFor([](Sudoku&) { return settingsOnTop() == nullptr; }, "the settings to close")
        .then([&](Sudoku& g) {
            EXPECT_NE(g.options.highlightDigit, highlightBefore) << "the setting was not switched";
            EXPECT_EQ(loadGameOptions().highlightDigit, g.options.highlightDigit) << "nor stored";
            press(escape);
        })
        .endsByItself();
    EXPECT_TRUE(run.play());
}

} // namespace
