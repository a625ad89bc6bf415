// The main menu in a running game: buttons drawn by press and pointer and
// acting on release alone, the difficulty rows answering any mouse button,
// the hover and check marks, the best-time list of the kind and difficulty
// in force, the loading picture over the menu, and the exit.
#include "app/sudoku.h"
#include "base/utilities.h"
#include "media/png_decoder.h"
#include "profile/player_profile.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "tests/support/screen_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using harness::Frame;
using harness::ScriptedRun;

const KtPoint rows[5] = {KtPoint(514, 250), KtPoint(514, 284), KtPoint(514, 318), KtPoint(514, 352), KtPoint(514, 386)};

void useOwnSettingsFolder()
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Which of a menu button's three pictures the frame shows: 0 normal, 1
// pressed, 2 highlighted.
int buttonShown(const Frame& frame, const std::string& stem, const KtRect& rect)
{
    return harness::closestPicture(
        frame, {(stem + "_button.png").c_str(), (stem + "_down.png").c_str(), (stem + "_highlight.png").c_str()},
        rect.x, rect.y);
}

// What a difficulty row shows: 0 nothing, 1 the check mark, 2 the hover mark.
int rowShown(const Frame& frame, int row)
{
    const KtPoint at = rows[row];
    const double none = harness::pictureDistance(frame, "menu_background.png", at.x, at.y, KtRect(at.x, at.y, 32, 32));
    const double check = harness::pictureDistance(frame, "game_check.png", at.x, at.y);
    const double hover = harness::pictureDistance(frame, "game_check_highlight.png", at.x, at.y);
    if (none <= check && none <= hover)
        return 0;
    return check <= hover ? 1 : 2;
}

// A release posted to the window's queue, for releases that start a game
// or end the run: the loop handles them as it handles the player's.
void postRelease(int x, int y)
{
    PlatformMessage m;
    m.type = PlatformMessageType::MouseUp;
    m.x = x;
    m.y = y;
    m.button = 1;
    harness::post(m);
}

TEST(MainMenu, ButtonsFollowPressAndPointerAndActOnReleaseAlone)
{
    useOwnSettingsFolder();
    using harness::moveMouseNow;
    using harness::pressMouseNow;
    using harness::releaseMouseNow;
    ScriptedRun run;
    run.then([](Sudoku& game) {
        harness::forgetAllPlays(game);
        const KtRect* rects[] = {&game.menuScreen.playRect, &game.menuScreen.helpRect, &game.menuScreen.settingsRect,
                                 &game.menuScreen.statisticsRect, &game.menuScreen.exitMenuRect};
        const char* stems[] = {"play", "help", "settings", "statistics", "exit_menu"};

        moveMouseNow(game.menuScreen.playRect.x + 5, game.menuScreen.playRect.y + 5);
        Frame frame = harness::drawFrameNow();
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(buttonShown(frame, stems[b], *rects[b]), b == 0 ? 2 : 0) << stems[b] << " under the pointer";

        // Held with the press inside: pressed while the pointer is inside,
        // normal once it left; released elsewhere, nothing happens.
        pressMouseNow(game.menuScreen.playRect.x + 5, game.menuScreen.playRect.y + 5);
        EXPECT_EQ(buttonShown(harness::drawFrameNow(), "play", game.menuScreen.playRect), 1);
        moveMouseNow(game.menuScreen.playRect.x - 5, game.menuScreen.playRect.y + 5);
        EXPECT_EQ(buttonShown(harness::drawFrameNow(), "play", game.menuScreen.playRect), 0);
        releaseMouseNow(game.menuScreen.playRect.x - 5, game.menuScreen.playRect.y + 5);
        EXPECT_EQ(game.state, StateMenu) << "a release beside Play started a game";

        // Held with the press outside and the pointer over a button: its
        // highlight.
        pressMouseNow(20, 20);
        moveMouseNow(game.menuScreen.exitMenuRect.x + 5, game.menuScreen.exitMenuRect.y + 5);
        EXPECT_EQ(buttonShown(harness::drawFrameNow(), "exit_menu", game.menuScreen.exitMenuRect), 2);
        moveMouseNow(20, 20);
        releaseMouseNow(20, 20);

        // Keys do nothing here, but Enter and F1 (their own test).
        for (int key : {int(' '), int('5'), 27})
            harness::pressKeyNow(key);
        EXPECT_EQ(game.state, StateMenu);
        EXPECT_EQ(game.profile.difficulty, 0);

        // The rows answer a press of any button; a release over a row does
        // nothing. The hover mark and the check mark show side by side.
        EXPECT_EQ(rowShown(harness::drawFrameNow(), 0), 1);
        harness::clickNow(rows[1].x + 3, rows[1].y + 3, 2);
        EXPECT_EQ(game.profile.difficulty, 1) << "the right button did not choose Normal";
        EXPECT_EQ(harness::playsOf(game.checkSound), 1);
        const int checkW = game.checkSprite.width(), checkH = game.checkSprite.height();
        moveMouseNow(rows[0].x + checkW - 1, rows[0].y + checkH - 1);
        frame = harness::drawFrameNow();
        EXPECT_EQ(rowShown(frame, 0), 2);
        EXPECT_EQ(rowShown(frame, 1), 1);
        EXPECT_EQ(rowShown(frame, 2), 0);
        moveMouseNow(rows[0].x + checkW, rows[0].y + checkH - 1);
        EXPECT_EQ(rowShown(harness::drawFrameNow(), 0), 0) << "the hover mark reaches past the row";

        pressMouseNow(20, 20);
        moveMouseNow(rows[2].x + 3, rows[2].y + 3);
        releaseMouseNow(rows[2].x + 3, rows[2].y + 3);
        EXPECT_EQ(game.profile.difficulty, 1) << "a release over a row chose it";
        EXPECT_EQ(harness::playsOf(game.checkSound), 1);
        harness::clickNow(rows[2].x, rows[2].y, 3);
        EXPECT_EQ(game.profile.difficulty, 2) << "the middle button did not choose Hard";
        EXPECT_EQ(harness::playsOf(game.checkSound), 2);
        harness::clickNow(rows[0].x - 1, rows[0].y);
        EXPECT_EQ(game.profile.difficulty, 2);

        // (Help and settings open their dialogs; those have tests of their
        // own.)

        // A press elsewhere and a release on Exit ends the game.
        pressMouseNow(20, 20);
        moveMouseNow(game.menuScreen.exitMenuRect.x + 5, game.menuScreen.exitMenuRect.y + 5);
        postRelease(game.menuScreen.exitMenuRect.x + 5, game.menuScreen.exitMenuRect.y + 5);
    });
    EXPECT_TRUE(run.endsByItself().play());

    PlayerProfile stored;
    EXPECT_EQ(stored.difficulty, 2) << "the exit did not save the difficulty chosen";
}

// The two rows past the profile record's levels: a click puts Expert or
// Extreme in force with its check mark and its own best-time list, the
// profile keeps the last of its own levels, and both come back after the
// exit saved them.
TEST(MainMenu, TheLaterRowsChooseTheirLevelBesideTheProfileAndShowTheirOwnTimes)
{
    useOwnSettingsFolder();
    ScriptedRun run;
    run.then([](Sudoku& game) {
        harness::clickNow(rows[2].x + 3, rows[2].y + 3);
        for (int row : {3, 4}) {
            harness::clickNow(rows[row].x + 3, rows[row].y + 3);
            EXPECT_EQ(levelInForce(game.profile, game.levelRecord), static_cast<Difficulty>(row));
            EXPECT_EQ(game.profile.difficulty, 2) << "a later level went into the profile record";
            const Frame frame = harness::drawFrameNow();
            for (int other = 0; other < difficultyCount; ++other)
                EXPECT_EQ(rowShown(frame, other), other == row ? 1 : 0) << "row " << other << " with " << row << " chosen";
        }
        std::strcpy(game.levelRecord.bestNames[0][1][0], "Xena");
        game.levelRecord.bestTimes[0][1][0] = 61.0f;
        EXPECT_TRUE(harness::showsText(harness::drawFrameNow(), game.menuScreen.menuBackground, game.mainFont, 188, 463,
                                       KtString("1- Xena")));
        harness::pressMouseNow(20, 20);
        postRelease(game.menuScreen.exitMenuRect.x + 5, game.menuScreen.exitMenuRect.y + 5);
    });
    EXPECT_TRUE(run.endsByItself().play());

    PlayerProfile stored;
    EXPECT_EQ(stored.difficulty, 2);
    const LevelRecord record = loadLevelRecord();
    EXPECT_EQ(record.chosenLevel, 4);
    EXPECT_STREQ(record.bestNames[0][1][0], "Xena");
}

// The list of the kind and difficulty in force: a fresh profile's
// Anonymous at 10, 20 and 30 hours, then entries of another difficulty and
// kind as they are chosen, times cut to whole seconds and hours never
// wrapped. The loading picture lies over the menu, and a press elsewhere
// with a release on Play starts a game.
TEST(MainMenu, BestTimesFollowTheDifficultyAndKindAndPlayStartsAGame)
{
    useOwnSettingsFolder();
    ScriptedRun run;
    auto showsList = [](Sudoku& game, const Frame& frame, const char* const names[3], const char* const times[3]) {
        const int line = game.mainFont.textHeight(KtString());
        bool all = true;
        for (int i = 0; i < 3; ++i) {
            const bool name = harness::showsText(frame, game.menuScreen.menuBackground, game.mainFont, 188, 463 + i * line,
                                                 KtString("%d- %s", i + 1, names[i]));
            const bool time =
                harness::showsText(frame, game.menuScreen.menuBackground, game.mainFont, 518, 463 + i * line, KtString::fromText(times[i]));
            EXPECT_TRUE(name) << "place " << i + 1 << ": " << names[i];
            EXPECT_TRUE(time) << "place " << i + 1 << ": " << times[i];
            all = all && name && time;
        }
        return all;
    };
    run.then([&](Sudoku& game) {
        const char* const anonymous[3] = {"Anonymous", "Anonymous", "Anonymous"};
        const char* const fresh[3] = {"10:00:00", "20:00:00", "30:00:00"};
        EXPECT_TRUE(showsList(game, harness::drawFrameNow(), anonymous, fresh));

        auto enter = [&](int kind, int difficulty, int place, const char* name, float seconds) {
            const int index = PlayerProfile::bestTimeIndex(kind, difficulty, place);
            std::strcpy(game.profile.bestNames[index], name);
            game.profile.bestTimes[index] = seconds;
        };
        enter(0, 1, 0, "Ada", 0.0f);
        enter(0, 1, 1, "Bo", 59.99f);
        enter(0, 1, 2, "%s%n", 100 * 3600.0f + 61.5f);
        enter(1, 1, 0, "Random Ruth", 3599.0f);
        EXPECT_TRUE(showsList(game, harness::drawFrameNow(), anonymous, fresh)) << "Easy's list changed";

        harness::clickNow(rows[1].x + 3, rows[1].y + 3, 2);
        const char* const normal[3] = {"Ada", "Bo", "%s%n"};
        const char* const normalTimes[3] = {"00:00:00", "00:00:59", "100:01:01"};
        EXPECT_TRUE(showsList(game, harness::drawFrameNow(), normal, normalTimes));

        game.profile.kind = 1;
        const char* const random[3] = {"Random Ruth", "Anonymous", "Anonymous"};
        const char* const randomTimes[3] = {"00:59:59", "20:00:00", "30:00:00"};
        EXPECT_TRUE(showsList(game, harness::drawFrameNow(), random, randomTimes));

        // The loading picture over the menu: its own pixels where it is
        // opaque, blended with the menu where it is not.
        game.state = StateLoading;
        Frame frame = harness::drawFrameNow();
        game.state = StateMenu;
        const std::string resources = std::getenv("UMBERGRID_RESOURCES");
        DecodedImage loading = decodePng((resources + "/game_loading.png").c_str());
        Frame menu = harness::drawFrameNow();
        ASSERT_EQ(loading.width, 800);
        int wrong = 0, checked = 0;
        for (int y = 0; y < 600; y += 7) {
            for (int x = 0; x < 800; x += 7) {
                const uint8_t* p = loading.pixels.get() + (static_cast<std::size_t>(y) * 800 + x) * 4;
                const uint32_t under = framePixel(menu, x, y);
                const uint32_t shown = framePixel(frame, x, y);
                for (int c = 0; c < 3; ++c) {
                    const int shift = 16 - 8 * c;
                    const double expected = (p[1 + c] * p[0] + ((under >> shift) & 0xFF) * (255 - p[0])) / 255.0;
                    wrong += std::abs(expected - ((shown >> shift) & 0xFF)) > 3.0;
                }
                ++checked;
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << checked << " pixels, the loading picture does not lie over the menu";

        harness::pressMouseNow(20, 20);
        harness::moveMouseNow(game.menuScreen.playRect.x + 5, game.menuScreen.playRect.y + 5);
        postRelease(game.menuScreen.playRect.x + 5, game.menuScreen.playRect.y + 5);
    });
    run.waitFor([](Sudoku& game) { return game.state == StatePlaying; }, "a game", 150)
        .then([](Sudoku& game) {
            EXPECT_EQ(game.profile.kind, 1);
            EXPECT_EQ(game.profile.difficulty, 1);
            bool classic = true;
            for (int x = 0; x < 9; ++x)
                for (int y = 0; y < 9; ++y)
                    classic = classic && game.puzzle.cell(x, y).zone == 3 * (y / 3) + x / 3 + 1;
            EXPECT_FALSE(classic) << "a Random profile got a Classic puzzle";
        });
    EXPECT_TRUE(run.play(2));
}

// The kind tabs through the message path: a press with any button on a tab
// chooses its kind with the check sound, a release alone does nothing, the
// chosen tab shows at once and the hovered one highlighted, the best-time
// list and the next game follow, and the exit stores the kind.
TEST(MainMenu, KindTabsChooseWithAnyButtonShowAtOnceAndLeadTheListAndTheNextGame)
{
    useOwnSettingsFolder();
    const KtPoint tabPoints[3] = {KtPoint(300, 172), KtPoint(400, 172), KtPoint(500, 172)};
    const char* const stems[3] = {"tab_classic", "tab_random", "tab_chaos"};
    auto tabShown = [&](const Frame& frame, const Sudoku& game, int kind) {
        const std::string stem = stems[kind];
        return harness::closestPicture(frame,
                                       {(stem + ".png").c_str(), (stem + "_highlight.png").c_str(),
                                        (stem + "_chosen.png").c_str()},
                                       game.menuScreen.kindTabRects[kind].x, game.menuScreen.kindTabRects[kind].y);
    };
    ScriptedRun run;
    run.then([&](Sudoku& game) {
        for (int kind = 0; kind < 3; ++kind)
            EXPECT_TRUE(game.menuScreen.kindTabRects[kind].contains(tabPoints[kind])) << stems[kind];
        harness::moveMouseNow(20, 20);
        Frame frame = harness::drawFrameNow();
        EXPECT_EQ(tabShown(frame, game, 0), 2) << "a fresh profile's Classic is not chosen";
        EXPECT_EQ(tabShown(frame, game, 1), 0);

        harness::moveMouseNow(tabPoints[2].x, tabPoints[2].y);
        EXPECT_EQ(tabShown(harness::drawFrameNow(), game, 2), 1) << "the hover does not show";

        const int index = PlayerProfile::bestTimeIndex(2, 0, 0);
        std::strcpy(game.profile.bestNames[index], "Chaotic Carl");
        int plays = 0;
        for (int button : {2, 3, 1}) {
            const int kind = button == 1 ? 1 : 2;
            harness::clickNow(tabPoints[kind].x, tabPoints[kind].y, button);
            EXPECT_EQ(game.profile.kind, kind) << "button " << button;
            EXPECT_EQ(harness::playsOf(game.checkSound), ++plays);
            frame = harness::drawFrameNow();
            EXPECT_EQ(tabShown(frame, game, kind), 2) << "the chosen tab does not show at once";
            EXPECT_EQ(tabShown(frame, game, 0), 0);
            if (kind == 2) {
                EXPECT_TRUE(harness::showsText(frame, game.menuScreen.menuBackground, game.mainFont, 188, 463,
                                               KtString("1- Chaotic Carl")))
                    << "the list does not follow the kind";
            }
        }
        harness::pressMouseNow(20, 20);
        harness::moveMouseNow(tabPoints[2].x, tabPoints[2].y);
        harness::releaseMouseNow(tabPoints[2].x, tabPoints[2].y);
        EXPECT_EQ(game.profile.kind, 1) << "a release over a tab chose it";
        harness::clickNow(tabPoints[2].x, tabPoints[2].y);
        harness::clickAt(harness::centreOf(game.menuScreen.playRect));
    });
    run.waitFor([](Sudoku& game) { return game.state == StatePlaying; }, "a game", 150)
        .then([](Sudoku& game) {
            int zoneOfFirst[10] = {};
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x)
                    ++zoneOfFirst[game.puzzle.cell(x, y).zone];
            EXPECT_NE(zoneOfFirst[game.puzzle.cell(0, 0).zone], 9) << "a Chaos choice got a Classic box";
            harness::clickAt(harness::centreOf(game.playScreen.exitGameRect));
        })
        .waitFor(harness::dialogOpen, "the exit question")
        .then([](Sudoku&) { harness::clickAt(KtPoint(519, 374)); }) // main menu: saved
        .waitFor([](Sudoku& game) { return game.state == StateMenu && !harness::openDialog(); }, "the menu");
    EXPECT_TRUE(run.play(4));
    PlayerProfile stored;
    EXPECT_EQ(stored.kind, 2) << "the chosen kind was not stored";
}

// A kind or a level chosen in the menu is stored the moment it is chosen,
// as the settings are, so a kill before the exit loses neither.
TEST(MainMenu, AKindOrLevelChosenIsStoredAtOnce)
{
    useOwnSettingsFolder();
    const struct {
        KtPoint at;
        int kind;
        int difficulty;
    } choices[] = {
        {KtPoint(500, 172), 2, 0}, // the Chaos tab
        {rows[2], 2, 2},           // Hard
        {KtPoint(400, 172), 1, 2}, // Random
        {rows[1], 1, 1},           // Normal
    };
    ScriptedRun run;
    run.then([&](Sudoku&) {
        for (const auto& choice : choices) {
            harness::clickNow(choice.at.x + 8, choice.at.y + 8);
            const std::vector<unsigned char> stored = harness::storedProfileBytes();
            ASSERT_EQ(stored.size(), 1936u) << "nothing stored after choosing " << choice.kind << choice.difficulty;
            EXPECT_EQ(stored[3], choice.kind);
            EXPECT_EQ(stored[4], choice.difficulty);
        }
    });
    EXPECT_TRUE(run.play(5));
}

} // namespace
