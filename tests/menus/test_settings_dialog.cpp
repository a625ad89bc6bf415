// The settings dialog, played through the whole program: the rows act on
// the press and keep what the display and the sound really do, the check
// marks follow, clear asks first and resets every best time, done closes
// only on a release over itself and ends the dialog alone, and the changes
// are stored when the game quits right after; the play rows switch their
// options and store them at once, and the next start finds them.
#include "display/display.h"
#include "layout/screen_layout.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "media/kt_sound.h"
#include "profile/game_options.h"
#include "profile/player_profile.h"
#include "menus/settings_dialog.h"
#include "platform/audio_device.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

using harness::openDialog;

// Top left corners of the check marks, since checkedAt() lays the picture from the row's point on.
// These four are plain numbers, while the rows below follow the layout, so moving a display or
// sound row means changing it here too.
const KtPoint fullScreenRow(198, 268), windowRow(198, 309), soundOnRow(379, 268), soundOffRow(379, 309);
const KtPoint highlightRow = layout::settingsPlayRows[0], tidyRow = layout::settingsPlayRows[1];
const KtPoint typeToPlaceRow = layout::settingsPlayRows[2], showHousesRow = layout::settingsPlayRows[3];
// Indexed by the value of DigitCheck: the row at i is the one expected to be checked when the
// option, cast to int, equals i.
const KtPoint (&checkRows)[3] = layout::settingsCheckRows;

// The cast gives null both when nothing lies on top and when the top layer is of another type.
// Null therefore says only that the settings are not uppermost.
SettingsDialog* settingsOnTop()
{
    return dynamic_cast<SettingsDialog*>(topLayer());
}

// Asks the sound's first voice alone. A sound with no voice, or with a voice that has no buffer,
// counts as silent instead of being dereferenced.
bool playing(const KtSound& sound)
{
    const KtSoundCore* voice = sound.firstVoice();
    return voice && voice->buffer && audioBufferPlaying(voice->buffer);
}

// Aims at the middle of the row's check mark: the corner plus half the sprite's size. The effect
// is looked for in the run's next step, not right after the call.
void pressRow(const Sudoku& game, KtPoint row)
{
    harness::click(row.x + game.checkSprite.width() / 2, row.y + game.checkSprite.height() / 2);
}

// Whether every opaque pixel of the check mark shows at the row.
bool checkedAt(const DecodedImage& check, KtPoint row)
{
    // One frame is read before the loop, so all pixels are compared within the same picture.
    const std::vector<uint32_t> frame = readFramePixels();
    for (int y = 0; y < check.height; ++y)
        for (int x = 0; x < check.width; ++x) {
            // Pixels that are not fully opaque blend with the card behind them and have no fixed
            // colour, so they are passed over. The mask drops the frame's top byte, leaving 24
            // bits of colour to compare.
            if (harness::pictureAlpha(check, x, y) == 255 &&
                (framePixel(frame, row.x + x, row.y + y) & 0xFFFFFF) != harness::pictureColour(check, x, y))
                return false;
        }
    // Also reached when the picture has no pixels at all, which is why the tests assert the
    // picture's width before they rely on this answer.
    return true;
}

// A firstPlaceTime of 0 stands for a cleared list. Another value stands for the rising times that
// the test below stores before its run.
void expectBestTimesAre(const PlayerProfile& profile, float firstPlaceTime, const char* name)
{
    for (int i = 0; i < bestTimeCount; ++i) {
        // The place within a list is i % 3, so cleared times repeat as 36000, 72000 and 108000
        // seconds; index 4 gives 1 and so 72000.
        const float fresh = 36000.0f * static_cast<float>(i % 3 + 1);
        // For a list that was not cleared each entry differs from its neighbours: with 100 as the
        // first time, index 5 must hold 105. An entry moved to another place would show.
        EXPECT_EQ(profile.bestTimes[i], firstPlaceTime == 0.0f ? fresh : firstPlaceTime + i) << i;
        EXPECT_STREQ(profile.bestNames[i], name) << i;
    }
}

// One long run in which most steps end with an input and the next step checks its effect, so the
// order of the steps matters: each builds on the sound, display and best times left by the one
// before.
TEST(SettingsDialog, RowsActOnPressClearAsksDoneEndsOnlyTheDialogAndChangesAreStored)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    {
        PlayerProfile stored;
        std::strcpy(stored.playerName, "Zed");
        // Neither value is a fresh profile's, so the later checks can tell whether clearing the
        // best times reset the rest of the record as well.
        stored.kind = 1;
        stored.difficulty = 2;
        for (int i = 0; i < bestTimeCount; ++i) {
            setProfileName(stored.bestNames[i], "Someone");
            stored.bestTimes[i] = 100.0f + i;
        }
    } // saved here
    const DecodedImage check = harness::resourcePicture("game_check.png");
    ASSERT_GT(check.width, 0);
    // Filled by a step once the dialog exists and read by later ones. The steps capture them by
    // reference, so they have to outlive the run.
    KtRect doneRect, clearRect;

    const auto openSettings = [](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.settingsRect)); };
    const auto settingsOpen = [](Sudoku&) { return settingsOnTop() != nullptr; };
    const auto settingsClosed = [](Sudoku&) { return settingsOnTop() == nullptr; };

    harness::ScriptedRun run;
    run.then(openSettings)
        .waitFor(settingsOpen, "the settings")
        .then([&](Sudoku&) {
            doneRect = settingsOnTop()->doneRect;
            clearRect = settingsOnTop()->clearRect;
            EXPECT_TRUE(checkedAt(check, windowRow));
            EXPECT_TRUE(checkedAt(check, soundOnRow));
            EXPECT_FALSE(checkedAt(check, fullScreenRow));
            EXPECT_FALSE(checkedAt(check, soundOffRow));
            harness::moveMouse(600, 500);
        })
        .then([&](Sudoku& g) {
            harness::saveScreenshot("settings");
            // Gives sound off something to silence. Without the assertion that it really plays,
            // the next step's check for silence would prove nothing.
            g.finishSound.play();
            ASSERT_TRUE(playing(g.finishSound));
            pressRow(g, soundOffRow);
        })
        .then([&](Sudoku& g) {
            EXPECT_FALSE(playing(g.finishSound)) << "sound off left a sound playing";
            EXPECT_FALSE(playing(g.checkSound)) << "sound off clicked";
            EXPECT_FALSE(soundIsEnabled());
            EXPECT_EQ(g.profile.soundOption, 0);
            EXPECT_TRUE(checkedAt(check, soundOffRow));
            EXPECT_FALSE(checkedAt(check, soundOnRow));
            pressRow(g, soundOnRow);
        })
        .then([&](Sudoku& g) {
            EXPECT_TRUE(playing(g.checkSound)) << "sound on made no click";
            EXPECT_TRUE(soundIsEnabled());
            EXPECT_EQ(g.profile.soundOption, 1);
            EXPECT_TRUE(checkedAt(check, soundOnRow));
            pressRow(g, fullScreenRow);
        })
        .then([&](Sudoku& g) {
            // The display's own state and the profile's option are checked apart, as either could
            // change without the other.
            EXPECT_TRUE(displayState.fullScreen);
            EXPECT_EQ(g.profile.fullScreenOption, 1);
            pressRow(g, windowRow);
        })
        .then([&](Sudoku& g) {
            EXPECT_FALSE(displayState.fullScreen);
            EXPECT_EQ(g.profile.fullScreenOption, 0);
            // (The offscreen driver keeps the desktop's size after full
            // screen, so the frame is no longer read 1:1 from here on.)
            harness::clickAt(harness::centreOf(clearRect));
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); }) // no
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([&](Sudoku& g) {
            // Escape answered no, so the times stored before the run must all still be there.
            expectBestTimesAre(g.profile, 100.0f, "Someone");
            harness::clickAt(harness::centreOf(clearRect));
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // yes
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([&](Sudoku& g) {
            // The zero asks for the fresh times. The checks after it make sure that yes cleared
            // the best-time list and nothing else of the profile.
            expectBestTimesAre(g.profile, 0.0f, "Anonymous");
            EXPECT_STREQ(g.profile.playerName, "Zed");
            EXPECT_EQ(g.profile.kind, 1);
            EXPECT_EQ(g.profile.difficulty, 2);
            EXPECT_EQ(g.profile.soundOption, 1);
            EXPECT_EQ(g.profile.fullScreenOption, 0);
            // Done pressed and released elsewhere, and the other way round.
            const KtPoint done = harness::centreOf(doneRect);
            const KtPoint elsewhere(100, 100);
            harness::pressAt(done);
            harness::releaseAt(elsewhere);
            harness::pressAt(elsewhere);
            harness::releaseAt(done);
        })
        .skipFrames(3)
        .then([&](Sudoku&) {
            // Looked at a few frames later, so that a close wrongly set off by either half click
            // has had time to happen. A failed ASSERT leaves only this lambda; the run itself goes
            // on.
            ASSERT_NE(settingsOnTop(), nullptr) << "done closed without a click on it";
            // A click on done and, before the next frame, Enter: the second
            // end must not reach the main loop.
            harness::clickAt(harness::centreOf(doneRect));
            harness::pressKey(harness::vkEnter);
        })
        .waitFor(settingsClosed, "the settings to close")
        .skipFrames(5)
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.state, StateMenu);
            // The depth is 1 in the menu and 2 while the settings are open. An end that reached
            // one loop too many would bring it below 1.
            EXPECT_EQ(displayState.loopDepth, 1) << "closing the settings ended the game";
            openSettings(g);
        })
        .waitFor(settingsOpen, "the settings")
        .then([](Sudoku&) { harness::closeWindow(); }) // ends only the settings
        .waitFor(settingsClosed, "the settings to close")
        .skipFrames(2)
        .then([&](Sudoku& g) {
            EXPECT_EQ(displayState.loopDepth, 1);
            openSettings(g);
        })
        .waitFor(settingsOpen, "the settings")
        .then([&](Sudoku&) { harness::clickAt(harness::centreOf(clearRect)); })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku&) { harness::closeWindow(); }) // ends only the question
        .waitFor(harness::dialogClosed, "the dialog to close")
        .skipFrames(2)
        .then([](Sudoku& g) {
            EXPECT_NE(settingsOnTop(), nullptr) << "closing the question closed the settings";
            EXPECT_EQ(displayState.loopDepth, 2);
            // Neither the fresh 36000 nor the 100 stored at first, so its survival shows that
            // closing the window over the question counted as no.
            g.profile.bestTimes[0] = 5.0f; // would be reset by a yes
            // The row and Escape go out in the same step, with no frame awaited between them: the
            // change has to hold although the dialog closes right after it.
            pressRow(g, soundOffRow);
            harness::pressKey(harness::vkEscape);
        })
        .waitFor(settingsClosed, "the settings to close")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.profile.bestTimes[0], 5.0f);
            harness::closeWindow(); // from the menu: quits at once
        });

    // Closing from the menu quits at once: the run ends by itself.
    EXPECT_TRUE(run.endsByItself().play(6));

    // A new profile object reads the settings folder, so these checks see what the game left in
    // the store and not what it held in memory.
    PlayerProfile stored;
    EXPECT_EQ(stored.soundOption, 0) << "the last change was lost on quitting";
    EXPECT_EQ(stored.fullScreenOption, 0);
    EXPECT_STREQ(stored.playerName, "Zed");
    EXPECT_EQ(stored.bestTimes[0], 5.0f);
    // Index 1 is a second place, cleared to 36000 * 2 and not touched since, unlike index 0, which
    // the run set to 5.
    EXPECT_EQ(stored.bestTimes[1], 72000.0f);
    EXPECT_STREQ(stored.bestNames[26], "Anonymous");
}

TEST(SettingsDialog, ThePlayRowsSwitchTheirOptionsAndStoreThemAtOnce)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const DecodedImage check = harness::resourcePicture("game_check.png");
    ASSERT_GT(check.width, 0);
    // Holds every option expected after the press, not just the one pressed, so a row that also
    // changes another option fails.
    struct Press {
        KtPoint row;
        bool highlightAfter, tidyAfter, typeToPlaceAfter, showHousesAfter;
        DigitCheck checkAfter;
    };
    const DigitCheck clashes = DigitCheck::Clashes, solution = DigitCheck::Solution, off = DigitCheck::Off;
    // The presses add up, starting from a fresh profile's options. The four option rows toggle, as
    // highlightRow goes off and on again, while the check rows choose: the second press on
    // checkRows[1] leaves Solution in force.
    const Press presses[] = {
        {highlightRow, false, true, false, false, clashes},   {tidyRow, false, false, false, false, clashes},
        {highlightRow, true, false, false, false, clashes},   {typeToPlaceRow, true, false, true, false, clashes},
        {showHousesRow, true, false, true, true, clashes},    {checkRows[1], true, false, true, true, solution},
        {checkRows[1], true, false, true, true, solution},    {checkRows[2], true, false, true, true, off},
        {typeToPlaceRow, true, false, false, true, off},
    };
    // What the dialog shows checked, the options in play and those stored.
    auto expectOptions = [&](const GameOptions& options, const Press& p) {
        // Used for the options in play and for those loaded from the store, so both are held to
        // the same expectation.
        EXPECT_EQ(options.highlightDigit, p.highlightAfter);
        EXPECT_EQ(options.tidyMarks, p.tidyAfter);
        EXPECT_EQ(options.typeToPlace, p.typeToPlaceAfter);
        EXPECT_EQ(options.showHouses, p.showHousesAfter);
        EXPECT_EQ(options.check, p.checkAfter);
    };
    // Compares both ways: a row whose option is off must lack its mark, and of the check rows only
    // the one in force may show it.
    auto expectChecked = [&](const Press& p) {
        EXPECT_EQ(checkedAt(check, highlightRow), p.highlightAfter);
        EXPECT_EQ(checkedAt(check, tidyRow), p.tidyAfter);
        EXPECT_EQ(checkedAt(check, typeToPlaceRow), p.typeToPlaceAfter);
        EXPECT_EQ(checkedAt(check, showHousesRow), p.showHousesAfter);
        for (int i = 0; i < digitCheckCount; ++i)
            EXPECT_EQ(checkedAt(check, checkRows[i]), static_cast<int>(p.checkAfter) == i) << "check row " << i;
    };

    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.settingsRect)); })
        .waitFor([](Sudoku&) { return settingsOnTop() != nullptr; }, "the settings")
        .then([&](Sudoku& g) {
            // The row stays empty because the two helpers read only the expected options.
            const Press fresh = {KtPoint(), true, true, false, false, clashes};
            expectOptions(g.options, fresh);
            expectChecked(fresh);
        });
    // The reference matters: the steps run later, inside play(), and refer to the elements of
    // presses, which are still alive then. A copy made for each turn of the loop would be gone.
    for (const Press& press : presses) {
        run.then([&](Sudoku& g) { pressRow(g, press.row); })
            .then([&](Sudoku& g) {
                // The distance from the array's start is the index of the press, counted from 0,
                // and names it in a failure's message.
                SCOPED_TRACE(&press - presses);
                expectOptions(g.options, press);
                expectChecked(press);
                EXPECT_TRUE(playing(g.checkSound)) << "a row clicks";
                expectOptions(loadGameOptions(), press); // stored at once
            });
    }
    EXPECT_TRUE(run.play(3));

    // The next start plays by the stored options.
    harness::ScriptedRun again;
    // The last press leaves tidyMarks, showHouses and check different from a fresh profile's, so a
    // start that ignored the store would fail here.
    again.then([&](Sudoku& g) { expectOptions(g.options, presses[std::size(presses) - 1]); });
    EXPECT_TRUE(again.play(3));
}

// A changed setting and cleared best times reach the store at once, while
// the dialog is still open, so a crash afterwards keeps them.
TEST(SettingsDialog, ASettingAndClearedBestTimesAreStoredAtOnce)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    {
        PlayerProfile stored;
        for (int i = 0; i < bestTimeCount; ++i)
            stored.bestTimes[i] = 100.0f + i;
    } // saved here
    // Reads the stored bytes directly, because a PlayerProfile made here would save itself at the
    // end of its scope and so write the store this test is watching.
    const auto storedTime = [](int index) {
        const std::vector<unsigned char> bytes = harness::storedProfileBytes();
        // Returned when the record is absent or of another size. No expected time is negative, so
        // the comparison then fails.
        float time = -1.0f;
        if (bytes.size() == profileRecordSize)
            std::memcpy(&time, &bytes[offsetof(PlayerProfile, bestTimes) + 4 * index], sizeof time);
        return time;
    };
    KtRect clearRect;
    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.settingsRect)); })
        .waitFor([](Sudoku&) { return settingsOnTop() != nullptr; }, "the settings")
        .then([&](Sudoku& g) {
            clearRect = settingsOnTop()->clearRect;
            pressRow(g, soundOffRow);
        })
        .then([&](Sudoku&) {
            // Byte 2 of the record is the sound option. at() throws if nothing was stored, where
            // plain indexing would read past the end.
            EXPECT_EQ(harness::storedProfileBytes().at(2), 0) << "the sound setting was not stored at once";
            harness::clickAt(harness::centreOf(clearRect));
        })
        .waitFor(harness::dialogOpen, "the clear question")
        .then([&](Sudoku&) {
            // The question is still open, so the store must hold the old time until it is
            // answered.
            EXPECT_EQ(storedTime(0), 100.0f);
            harness::pressKey(harness::vkEnter); // yes
        })
        .waitFor(harness::dialogClosed, "the question to close")
        .then([&](Sudoku&) {
            // The settings are still open here, so closing them cannot be what stored the times.
            // Index 26 is a third place, as 26 % 3 is 2, hence 36000 * 3 = 108000.
            EXPECT_EQ(storedTime(0), 36000.0f) << "the cleared best times were not stored at once";
            EXPECT_EQ(storedTime(26), 108000.0f);
            harness::pressKey(harness::vkEscape);
        })
        .waitFor([](Sudoku&) { return settingsOnTop() == nullptr; }, "the settings to close");
    EXPECT_TRUE(run.play(3));
}

} // namespace
