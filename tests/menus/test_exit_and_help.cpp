// The exit confirmation and the help picture, played through the whole
// program: closing during a game asks, with the clock stopped; no goes on,
// the main menu saves and leaves the game, yes quits without filing a time;
// closing during a dialog ends only that dialog.
#include "display/display.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "profile/player_profile.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using harness::clockSeconds;
using harness::openDialog;

// Goes by the third button alone. The help has one too, so this is only meaningful where the help
// cannot be the open dialog, as during a game here.
bool exitQuestionOpen()
{
    KtDialogCore* dialog = openDialog();
    return dialog && dialog->button3;
}

// Every opaque pixel of the help picture shows, outside the dialog's buttons.
void expectHelpPicture(const DecodedImage& picture, const KtRect& doneRect)
{
    KtDialogCore* dialog = openDialog();
    // Without a third button the second excluded area falls back to the Done button, so the loop
    // needs no case of its own for that.
    const KtRect turnRect = dialog && dialog->button3 ? dialog->button3->rect : doneRect;
    const std::vector<uint32_t> frame = readFramePixels();
    int compared = 0;
    for (int y = 0; y < picture.height; y += 7) {
        for (int x = 0; x < picture.width; x += 7) {
            // Only fully opaque pixels can be compared, since a translucent one is mixed with
            // whatever lies behind it. Both buttons are drawn over the picture and are left out.
            if (harness::pictureAlpha(picture, x, y) != 255 || doneRect.contains(x, y) || turnRect.contains(x, y))
                continue;
            ++compared;
            // The mask drops the top byte of the frame's pixel and leaves the 24 bits of colour.
            if ((framePixel(frame, x, y) & 0xFFFFFF) != harness::pictureColour(picture, x, y)) {
                // One mismatch is enough: going on could report thousands of points for a single
                // missing picture.
                ADD_FAILURE() << "the help picture does not show at " << x << ", " << y;
                return;
            }
        }
    }
    // Guards against passing with next to nothing compared, as with a picture that is mostly
    // transparent.
    EXPECT_GT(compared, 1000);
}

// The help's two pages, told apart by where the button that turns them
// stands: Keys at the right of the rules, Rules at the left of the keys.
enum class HelpPage { Rules, Keys };

// The third button without a second marks the help. The page then follows from the exact x of that
// button, so a changed layout has to be changed here too, or the waits built on this are never
// met.
bool helpOn(HelpPage page)
{
    KtDialogCore* dialog = openDialog();
    return dialog && dialog->button3 && !dialog->button2 &&
           dialog->button3->rect.x == (page == HelpPage::Rules ? 598 : 80);
}

TEST(ExitAndHelp, HelpTurnsItsPagesByClickAndByKeyAndClosesByEscapeAndDone)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    constexpr int vkTab = 0x09, vkRight = 0x27, vkF1 = 0x70;
    const DecodedImage keys = harness::resourcePicture("dialog_help_keys.png");
    // The picture must be there at its full width before the run starts, because the comparison in
    // the steps relies on it.
    ASSERT_EQ(keys.width, 800);
    auto rules = [](Sudoku&) { return helpOn(HelpPage::Rules); };
    auto keysPage = [](Sudoku&) { return helpOn(HelpPage::Keys); };
    auto menu = [](Sudoku& g) { return !openDialog() && g.state == StateMenu; };

    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.helpRect)); })
        .waitFor(rules, "the rules")
        .then([](Sudoku&) {
            // A focus of -1 means that no button carries the keyboard ring.
            EXPECT_EQ(openDialog()->focus.focused(), -1) << "a click showed the ring";
            harness::clickAt(harness::centreOf(openDialog()->button3->rect));
        })
        .waitFor(keysPage, "the keys by a click")
        .skipFrames(2)
        .then([&](Sudoku&) {
            EXPECT_EQ(openDialog()->focus.focused(), -1) << "a click showed the ring";
            // On this page button1 is still Done, while button3 now turns back to the rules.
            expectHelpPicture(keys, openDialog()->button1->rect);
            harness::saveScreenshot("help-keys");
            harness::clickAt(harness::centreOf(openDialog()->button3->rect));
        })
        .waitFor(rules, "the rules again by a click")
        // Tab rings Done, Right the Keys button, Enter turns the page; the
        // ring stands on the new page's Rules, so Enter turns back.
        .then([](Sudoku&) { harness::pressKey(vkTab); })
        .then([](Sudoku&) { harness::pressKey(vkRight); })
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor(keysPage, "the keys by Tab, Right and Enter")
        .then([](Sudoku&) {
            // The index follows the place on screen and not the button's number. Rules stands at x
            // 80, left of Done, and so is 0; on the other page Keys stands at 598, right of Done,
            // and is 1. Both are button3, so the ring has to change its index as the page turns.
            EXPECT_EQ(openDialog()->focus.focused(), 0) << "the ring is not on Rules";
            harness::pressKey(harness::vkEnter);
        })
        .waitFor(rules, "the rules by Enter")
        .then([](Sudoku&) {
            EXPECT_EQ(openDialog()->focus.focused(), 1) << "the ring is not on Keys";
            // Space must press the ringed button just as Enter did, and it leaves the keys page
            // open for the Escape that follows.
            harness::pressKey(harness::vkSpace);
        })
        .waitFor(keysPage, "the keys by Space")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); })
        .waitFor(menu, "the menu after Escape on the keys")
        // F1 opens the rules, whatever page the help was left on; Enter with
        // no ring closes it, and Done does.
        .then([](Sudoku&) { harness::pressKey(vkF1); })
        .waitFor(rules, "the rules by F1")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); })
        .waitFor(menu, "the menu after Enter")
        .then([](Sudoku&) { harness::pressKey(vkF1); })
        .waitFor(rules, "the rules by F1 again")
        .then([](Sudoku&) { harness::clickAt(harness::centreOf(openDialog()->button3->rect)); })
        .waitFor(keysPage, "the keys")
        .then([](Sudoku&) { harness::clickAt(harness::centreOf(openDialog()->button1->rect)); })
        .waitFor(menu, "the menu after Done on the keys")
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); }); // quits

    // The last step only presses Escape in the menu, so the run's end has to come from the program
    // itself.
    EXPECT_TRUE(run.endsByItself().play(5)) << "Escape in the menu did not quit";
}

TEST(ExitAndHelp, HelpShowsItsPictureAndTheExitQuestionStopsTheClockAndAnswers)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const DecodedImage help = harness::resourcePicture("dialog_help.png");
    ASSERT_EQ(help.width, 800);
    // Lives outside the steps because one step sets it and later ones read it by reference; it has
    // to last until play returns.
    float clockBefore = 0.0f;

    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.helpRect)); })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([&](Sudoku&) {
            // The help's words are part of its background picture, so the separate text of the
            // dialog stays empty.
            EXPECT_EQ(openDialog()->text->width(), 0) << "the help has a text picture";
            EXPECT_EQ(openDialog()->button1->rect.x, 340);
            EXPECT_EQ(openDialog()->button1->rect.y, 523);
            expectHelpPicture(help, openDialog()->button1->rect);
            harness::saveScreenshot("help");
            harness::pressKey(harness::vkEnter);
        })
        .waitFor([](Sudoku& g) { return !openDialog() && g.state == StateMenu; }, "the menu")
        .then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.helpRect)); })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku&) { harness::closeWindow(); }) // ends only the help
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([](Sudoku& g) {
            EXPECT_EQ(g.state, StateMenu);
            // A depth of 1 leaves only the program's main loop: the loop of the closed dialog has
            // ended, and the request to close did not travel on to the main one.
            EXPECT_EQ(displayState.loopDepth, 1);
            // The sprite's top left corner for Normal is at 514, 294; half its size is added to
            // hit the middle.
            harness::click(514 + g.checkSprite.width() / 2, 294 + g.checkSprite.height() / 2); // Normal
        })
        .then([](Sudoku& g) {
            EXPECT_EQ(g.profile.difficulty, 1);
            harness::clickAt(harness::centreOf(g.menuScreen.playRect));
        })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the board", 150)
        .skipFrames(5)
        .then([&](Sudoku& g) {
            // Taken before the window is asked to close, so that the later comparisons cover the
            // whole time the question is open.
            clockBefore = clockSeconds(g);
            harness::closeWindow();
        })
        .waitFor([](Sudoku&) { return exitQuestionOpen(); }, "the exit question")
        .skipFrames(23)
        .then([&](Sudoku& g) {
            // A pauseStart of zero means the clock is running; any other value is the moment it
            // was stopped.
            EXPECT_NE(g.clock.pauseStart, 0.0f);
            // At about fifteen frames a second the 23 skipped frames last some 1.5 seconds, so a
            // clock still running would miss by far more than 0.2.
            EXPECT_NEAR(clockSeconds(g), clockBefore, 0.2f) << "the clock runs during the question";
            harness::saveScreenshot("exit");
            harness::pressKey(harness::vkEscape); // no
        })
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.state, StatePlaying);
            EXPECT_EQ(g.clock.pauseStart, 0.0f);
            // The limit lies below the roughly 1.5 seconds the question stood open. If that time
            // were not taken off when the game goes on, the difference would exceed it.
            EXPECT_LT(clockSeconds(g) - clockBefore, 1.0f) << "the question's time counted";
            harness::clickAt(harness::centreOf(g.playScreen.exitGameRect));
        })
        .waitFor([](Sudoku&) { return exitQuestionOpen(); }, "the exit question")
        .then([](Sudoku&) { harness::closeWindow(); }) // ends only the question
        .waitFor(harness::dialogClosed, "the dialog to close")
        .then([](Sudoku& g) {
            // Closing the window while the question is open counts as no: the game goes on, the
            // clock runs again and only the main loop is left.
            EXPECT_EQ(g.state, StatePlaying);
            EXPECT_EQ(g.clock.pauseStart, 0.0f);
            EXPECT_EQ(displayState.loopDepth, 1);
            const std::vector<unsigned char> stored = harness::storedProfileBytes();
            // Stops the step here if the record is missing or short, since the next check indexes
            // into it. Byte 4 holds the difficulty, 1 for Normal.
            ASSERT_EQ(stored.size(), profileRecordSize);
            EXPECT_EQ(stored[4], 1) << "the difficulty chosen in the menu was not stored at once";
            harness::clickAt(harness::centreOf(g.playScreen.exitGameRect));
        })
        .waitFor([](Sudoku&) { return exitQuestionOpen(); }, "the exit question")
        .then([](Sudoku&) { harness::clickAt(harness::centreOf(openDialog()->button3->rect)); })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !openDialog(); }, "the menu")
        .then([](Sudoku& g) {
            const std::vector<unsigned char> stored = harness::storedProfileBytes();
            ASSERT_EQ(stored.size(), profileRecordSize) << "the main menu answer did not save";
            EXPECT_EQ(stored[4], 1) << "the difficulty chosen earlier was not stored";
            // Still the default of an unfiled first place, so leaving an unfinished game for the
            // menu has filed no time.
            EXPECT_EQ(g.profile.bestTimes[PlayerProfile::bestTimeIndex(0, 1, 0)], 36000.0f);
            harness::clickAt(harness::centreOf(g.menuScreen.playRect));
        })
        // The game left for the menu is kept: Play asks before replacing it.
        .waitFor([](Sudoku&) { return openDialog() && openDialog()->button2 && !openDialog()->button3; },
                 "the question before the kept game is replaced")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }) // yes
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the board", 150)
        .then([](Sudoku&) { harness::closeWindow(); })
        .waitFor([](Sudoku&) { return exitQuestionOpen(); }, "the exit question")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }); // yes

    EXPECT_TRUE(run.endsByItself().play(5)) << "yes did not quit";
    // Made only after the program has ended, so that it shows what the run left stored and not the
    // game's own copy in memory.
    PlayerProfile after;
    // The defaults repeat in groups of three places: 36000, 72000 and 108000. Index 4, for
    // instance, is 4 % 3 + 1 = 2 and expects 72000.
    for (int i = 0; i < bestTimeCount; ++i)
        EXPECT_EQ(after.bestTimes[i], 36000.0f * static_cast<float>(i % 3 + 1)) << "a time was filed on quitting";
}

} // namespace
