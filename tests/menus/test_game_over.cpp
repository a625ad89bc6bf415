// The end of a solved game, played through the whole program: the clock
// stops, the game-over picture blinks and holds the screen while every
// input is dropped, a qualifying time is filed under the name typed, the
// profile is saved, and the play-again question leads to a new game or the
// menu.
#include "display/display.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "menus/game_over.h"
#include "profile/player_profile.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/platform_messages.h"
#include "tests/support/player_actions.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using harness::openDialog;

// Must run inside a test, since there is no current test info outside one, and before anything in
// that test makes a profile or starts the program.
void useOwnSettingsFolder()
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Walks from the top layer down, so the picture is found even with another layer above it. Null
// means it has not come yet or is already gone; the callers tell these apart by the start time
// they have noted.
GameOverLayer* gameOverLayer()
{
    for (KtEvents* layer = topLayer(); layer; layer = layer->layerBelow())
        if (auto* gameOver = dynamic_cast<GameOverLayer*>(layer))
            return gameOver;
    return nullptr;
}

// The text box is what sets the name entry apart from the other dialogs.
bool nameEntryOpen()
{
    KtDialogCore* dialog = openDialog();
    return dialog && dialog->textbox;
}

// Without the check for a text box a name entry that has a second button would pass as this
// question too.
bool playAgainOpen()
{
    KtDialogCore* dialog = openDialog();
    return dialog && !dialog->textbox && dialog->button2;
}

// Compares with the stored solution cell by cell, so a single erased or altered cell makes it
// false. That is how a stray click during the picture would be noticed.
bool boardSolved(const Sudoku& game)
{
    for (int i = 0; i < cellCount; ++i)
        if (game.puzzle.cells[i].value != game.puzzle.solution[i])
            return false;
    return true;
}

// Watches the game-over picture from its first frame to its end: samples of
// its hidden and shown phases, and whether anything sent meanwhile (a click
// with the eraser on a cell, undo, pause) reached the game.
struct GameOverWatch {
    // An empty vector means the sample has not been taken yet; the steps below rely on this to
    // keep the first frame of a phase.
    std::vector<uint32_t> hidden1, shown1, hidden2, shownLast;
    // Zero until the picture is first seen. It is not reset afterwards, so one watch serves one
    // game-over picture only.
    float layerStart = 0.0f;
    float ended = 0.0f;
    bool inputSent = false;
    // The history as it was on the picture's first frame, to be compared once the picture is gone.
    GameHistory undoAtStart;

    // A scenario step: true once the picture is gone.
    bool operator()(Sudoku& game)
    {
        // No layer has two meanings here: before the picture the wait goes on, after it the wait
        // is over. layerStart tells which one applies.
        GameOverLayer* layer = gameOverLayer();
        if (!layer) {
            if (layerStart == 0.0f)
                return false;
            // Read on the first call that finds the layer gone, so it can be late by the time
            // between two calls.
            ended = getSeconds();
            return true;
        }
        if (layerStart == 0.0f) {
            // Takes the layer's own start and not the time of this call, so the phases below line
            // up with its blink however late the first call comes.
            layerStart = layer->startTime;
            undoAtStart = game.history;
        }
        // The picture is hidden for the first half second, shown for the next, and so on. Each
        // window keeps 0.05 seconds away from the change, so a frame drawn near it is not put in
        // the wrong phase: 0.7 is sampled as shown, while 0.5 falls in no window.
        const float t = getSeconds() - layerStart;
        if (t > 0.05f && t < 0.45f && hidden1.empty())
            hidden1 = readFramePixels();
        else if (t > 0.55f && t < 0.95f && shown1.empty())
            shown1 = readFramePixels();
        else if (t > 1.05f && t < 1.45f && hidden2.empty())
            hidden2 = readFramePixels();
        else if (t > 2.6f) {
            // The screenshot is taken once, on the first late frame. shownLast is replaced on each
            // later one and ends up as the last frame seen with the picture.
            if (shownLast.empty())
                harness::saveScreenshot("game-over");
            shownLast = readFramePixels();
        }
        // Sent just after one second, when the picture is in a hidden phase and the board looks
        // ready for play. Each input would leave a trace that expectInputDropped looks for: the
        // digit 0 chooses the eraser, the click erases a cell, Z and the undo button change the
        // history, and Space stops the clock.
        if (t > 1.0f && !inputSent) {
            inputSent = true;
            harness::pressKey(harness::vkDigit0);
            harness::clickAt(harness::cellCentre(game, 4, 4));
            harness::pressKey(harness::vkZ);
            harness::pressKey(harness::vkSpace);
            harness::clickAt(harness::centreOf(game.playScreen.undoRect));
        }
        return false;
    }

    // The blink, judged at a pixel where the picture is opaque and differs
    // from the board under it.
    void expectBlinkOf(const DecodedImage& picture) const
    {
        // A missing sample would be indexed out of bounds below, so the function returns here.
        ASSERT_FALSE(hidden1.empty() || shown1.empty() || hidden2.empty() || shownLast.empty());
        int found = 0;
        for (int y = 0; y < picture.height && found < 20; y += 3) {
            for (int x = 0; x < picture.width && found < 20; x += 3) {
                // A point is of use only if the picture is opaque there and the hidden frame has
                // another colour. Where the board happens to match the picture, shown and hidden
                // look the same and prove nothing.
                const uint32_t colour = harness::pictureColour(picture, x, y);
                if (harness::pictureAlpha(picture, x, y) != 255 || (framePixel(hidden1, x, y) & 0xFFFFFF) == colour)
                    continue;
                ++found;
                EXPECT_EQ(framePixel(shown1, x, y) & 0xFFFFFF, colour) << x << ", " << y;
                EXPECT_EQ(framePixel(shownLast, x, y) & 0xFFFFFF, colour) << x << ", " << y;
                // Two frames are compared here, so the whole pixel counts; the checks against the
                // picture have to mask off the top byte.
                EXPECT_EQ(framePixel(hidden2, x, y), framePixel(hidden1, x, y)) << x << ", " << y;
            }
        }
        // Both loops stop at 20, so the count cannot go over it. Fewer means that hardly any point
        // could tell the two phases apart.
        EXPECT_EQ(found, 20) << "the picture never differs from the board";
    }
};

// What the game must look like once the picture is gone: the input sent
// during it changed nothing.
void expectInputDropped(const Sudoku& game, const GameOverWatch& watch)
{
    // Without this the checks below would also hold if nothing had been sent.
    EXPECT_TRUE(watch.inputSent);
    EXPECT_TRUE(boardSolved(game)) << "a click during the game-over picture reached the board";
    EXPECT_TRUE(game.history == watch.undoAtStart) << "undo during the game-over picture";
    // The number 0 stands for the eraser.
    EXPECT_NE(game.selectedNumber, 0) << "a key during the game-over picture chose the eraser";
    EXPECT_EQ(game.clock.pauseStart, 0.0f);
    // The picture may not end early. The second allowed above covers the wait for the next frame.
    EXPECT_GE(watch.ended - watch.layerStart, gameOverSeconds);
    EXPECT_LT(watch.ended - watch.layerStart, gameOverSeconds + 1.0f);
}

TEST(GameOver, FilesTheTypedNameFirstSavesAndNoLeadsToTheMenuYesToANewGame)
{
    useOwnSettingsFolder();
    const DecodedImage picture = harness::resourcePicture("game_over.png");
    ASSERT_EQ(picture.width, 800);

    // Two watches, because a used one keeps its start time and would end the second wait at once.
    // They are handed over with std::ref, so the samples land in these objects and not in a copy.
    GameOverWatch firstGameOver, secondGameOver;
    float firstTime = 0.0f, secondTime = 0.0f, clockAtSolve = 0.0f;

    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.playRect)); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the board", 150)
        .then([](Sudoku& g) { harness::solveByClicks(g); })
        .waitFor([&](Sudoku& g) {
            if (g.clock.finishTime == 0.0f)
                return false;
            // Kept from the first look that finds a finish time, to show later that the clock
            // stood still while the picture blinked.
            clockAtSolve = harness::clockSeconds(g);
            return true;
        }, "the solved board")
        .waitFor(std::ref(firstGameOver), "the end of the game-over picture", 120)
        .waitFor([](Sudoku&) { return nameEntryOpen(); }, "the name entry", 90)
        .then([&](Sudoku& g) {
            expectInputDropped(g, firstGameOver);
            EXPECT_NEAR(harness::clockSeconds(g), clockAtSolve, 0.01f) << "the clock runs after the solve";
            firstTime = g.clock.finishTime - g.clock.startTime;
            EXPECT_STREQ(openDialog()->textbox->text().c_str(), "Anonymous");
            harness::typeText("Ann"); // replaces the selected name
        })
        .then([](Sudoku&) {
            // Checked a step after the typing, once the posted characters have had their turn.
            EXPECT_STREQ(openDialog()->textbox->text().c_str(), "Ann");
            harness::saveScreenshot("name-entry");
            harness::pressKey(harness::vkEnter);
        })
        .waitFor([](Sudoku&) { return playAgainOpen(); }, "the play-again question", 90)
        .then([&](Sudoku& g) {
            const PlayerProfile& p = g.profile;
            // The new time takes first place and pushes the defaults down: 36000 moves from first
            // to second, 72000 from second to third, and the old third drops out.
            EXPECT_STREQ(p.bestNames[0], "Ann");
            EXPECT_NEAR(p.bestTimes[0], firstTime, 0.01f);
            EXPECT_STREQ(p.bestNames[1], "Anonymous");
            EXPECT_EQ(p.bestTimes[1], 36000.0f);
            EXPECT_STREQ(p.bestNames[2], "Anonymous");
            EXPECT_EQ(p.bestTimes[2], 72000.0f);
            EXPECT_STREQ(p.playerName, "Ann");
            // Compared while the question is still open, so a save that came only after the answer
            // would fail here.
            EXPECT_EQ(harness::storedProfileBytes(), harness::profileBytes(p)) << "the profile was not saved before the question";
            harness::saveScreenshot("play-again");
            harness::pressKey(harness::vkEscape); // no
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !openDialog(); }, "the menu")
        .then([](Sudoku& g) {
            EXPECT_STREQ(g.profile.bestNames[0], "Ann");
            // The picture drops input, which can include the release of the click that solved the
            // board. The flag must be clear by now all the same, or the menu would start with a
            // button held down.
            EXPECT_FALSE(g.mouseHeld) << "the solving press still counts as held";
            harness::clickAt(harness::centreOf(g.menuScreen.playRect));
        })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the board", 150)
        .then([](Sudoku& g) { harness::solveByClicks(g); })
        .waitFor(std::ref(secondGameOver), "the end of the game-over picture", 120)
        .waitFor([](Sudoku&) { return nameEntryOpen(); }, "the name entry", 90)
        .then([&](Sudoku& g) {
            expectInputDropped(g, secondGameOver);
            secondTime = g.clock.finishTime - g.clock.startTime;
            // The box starts with the name entered last and no longer with the default one.
            EXPECT_STREQ(openDialog()->textbox->text().c_str(), "Ann") << "the name entry forgot the last name";
            // The whole name is selected, so one Backspace empties it. The empty name is then
            // filed as it is, and not replaced by the default.
            harness::pressKey(harness::vkBackspace); // empties the selected name
            harness::pressKey(harness::vkEnter);
        })
        .waitFor([](Sudoku&) { return playAgainOpen(); }, "the play-again question", 90)
        .then([&](Sudoku& g) {
            const PlayerProfile& p = g.profile;
            // Both times are real ones, so either may be faster. If the first took 4.0 seconds and
            // the second 3.5, the new entry is at 0 and Ann moves to 1; an equal time stays behind
            // the older one.
            const int newPlace = secondTime < firstTime ? 0 : 1;
            EXPECT_STREQ(p.bestNames[newPlace], "");
            EXPECT_NEAR(p.bestTimes[newPlace], secondTime, 0.01f);
            EXPECT_STREQ(p.bestNames[1 - newPlace], "Ann");
            EXPECT_STREQ(p.bestNames[2], "Anonymous");
            // After two entries the best default has moved from first to third place.
            EXPECT_EQ(p.bestTimes[2], 36000.0f);
            EXPECT_STREQ(p.playerName, "");
            EXPECT_EQ(harness::storedProfileBytes(), harness::profileBytes(p));
            harness::pressKey(harness::vkEnter); // yes
        })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying && !openDialog(); }, "a new game", 150)
        .then([](Sudoku& g) {
            // A new game has no finish time and a clock near zero; an old value in either would
            // mean that the solved game was carried on.
            EXPECT_EQ(g.clock.finishTime, 0.0f);
            EXPECT_FALSE(boardSolved(g)) << "yes did not start a new puzzle";
            EXPECT_LT(harness::clockSeconds(g), 3.0f);
            harness::closeWindow();
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku&) { harness::pressKey(harness::vkEnter); }); // quit

    EXPECT_TRUE(run.endsByItself().play(3));
    // Judged after the run from the frames the watch has kept, so the many pixel reads do not hold
    // up the blinking.
    firstGameOver.expectBlinkOf(picture);
}

TEST(GameOver, ALongNameIsCutTo64AndASlowTimeAsksNoNameButIsSaved)
{
    useOwnSettingsFolder();
    {
        // The inner braces matter: the profile is written when it is destroyed, and that has to
        // happen before the program starts and reads it.
        PlayerProfile stored;
        // Far slower than a board solved by script, so the first game is sure to take first place.
        const float times[3] = {100.0f, 200.0f, 300.0f};
        const char* names[3] = {"A", "B", "C"};
        for (int place = 0; place < 3; ++place) {
            setProfileName(stored.bestNames[place], names[place]);
            stored.bestTimes[place] = times[place];
        }
    } // saved here

    std::string longName;
    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.playRect)); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the board", 150)
        .then([](Sudoku& g) { harness::solveByClicks(g); })
        .waitFor([](Sudoku&) { return nameEntryOpen(); }, "the name entry", 90)
        .then([&](Sudoku& g) {
            // Seventy of the font's narrowest character fit the box.
            char narrowest = 'i';
            // A width of zero marks a character without a glyph, which must not win as the
            // narrowest.
            for (char c : std::string("il.:;|!'"))
                if (g.mainFont.charWidth(c) > 0 && g.mainFont.charWidth(c) < g.mainFont.charWidth(narrowest))
                    narrowest = c;
            longName.assign(70, narrowest);
            // With the 20 pixels of margin the text must stay under 433, that is, under 413 by
            // itself. Otherwise the box could refuse characters for lack of room, and the cut to
            // 64 would not be what is tested.
            ASSERT_LT(g.mainFont.textWidth(KtString::fromText(longName.c_str())) + 20, 433);
            harness::typeText(longName.c_str());
        })
        .then([&](Sudoku&) {
            // The box holds all 70 characters, so the cut happens when the name is filed and not
            // while it is typed.
            EXPECT_EQ(openDialog()->textbox->text().length(), 70);
            harness::pressKey(harness::vkEnter);
        })
        .waitFor([](Sudoku&) { return playAgainOpen(); }, "the play-again question", 90)
        .then([&](Sudoku& g) {
            const std::string cut = longName.substr(0, 64);
            EXPECT_STREQ(g.profile.bestNames[0], cut.c_str());
            EXPECT_STREQ(g.profile.playerName, cut.c_str());
            // The stored names move down one place each, and C, which was third, is gone.
            EXPECT_STREQ(g.profile.bestNames[1], "A");
            EXPECT_STREQ(g.profile.bestNames[2], "B");
            harness::pressKey(harness::vkEnter); // yes
        })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying && !openDialog(); }, "a new game", 150)
        .then([](Sudoku& g) {
            // Three places faster than any game can be.
            g.profile.bestTimes[0] = 0.25f;
            g.profile.bestTimes[1] = 0.5f;
            g.profile.bestTimes[2] = 0.75f;
            harness::solveByClicks(g);
        })
        .waitFor(harness::dialogOpen, "a dialog")
        .then([](Sudoku& g) {
            // The wait before this takes any dialog, so a name entry opened by mistake is reported
            // here by name.
            EXPECT_TRUE(playAgainOpen()) << "a slow time asked for a name";
            EXPECT_EQ(g.profile.bestTimes[2], 0.75f);
            // The three times set by hand in the step before are part of this comparison, so a
            // record saved earlier would not match.
            EXPECT_EQ(harness::storedProfileBytes(), harness::profileBytes(g.profile)) << "the profile was not saved";
            harness::closeWindow(); // ends only the question: the menu follows
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !openDialog(); }, "the menu")
        .then([](Sudoku&) { harness::closeWindow(); }); // from the menu: quits at once

    EXPECT_TRUE(run.endsByItself().play(4));
}

// With no frame coming unasked, as outside the tests, the picture still
// blinks and ends on time: it asks for the frames it needs, and no more.
TEST(GameOver, ThePictureEndsOnTimeWithOnlyTheFramesItAsksFor)
{
    useOwnSettingsFolder();
    float layerStart = 0.0f, ended = 0.0f;
    // Counts the calls that find the picture on screen.
    int framesShown = 0;
    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.playRect)); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the board", 150)
        .then([](Sudoku& g) {
            // Every place of every difficulty is filled, so the test does not depend on which one
            // the menu has chosen.
            for (float& time : g.profile.bestTimes)
                time = 0.25f; // faster than any game: no name is asked
            harness::solveByClicks(g);
        })
        .waitFor([&](Sudoku&) {
            GameOverLayer* layer = gameOverLayer();
            if (layer) {
                // Turned off as soon as the picture is seen; from here on the next frame comes
                // only if the picture asks for it. Repeating the call on later frames changes
                // nothing.
                harness::keepFramesSteady(false);
                layerStart = layer->startTime;
                ++framesShown;
                return false;
            }
            // The picture has not appeared yet, so the steady frames are still needed to get
            // there.
            if (layerStart == 0.0f)
                return false;
            ended = getSeconds();
            harness::keepFramesSteady(true); // for the steps that follow
            return true;
        }, "the end of the game-over picture", 120)
        .waitFor(harness::dialogOpen, "the play-again question")
        .then([](Sudoku&) { harness::closeWindow(); }) // the menu follows
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !openDialog(); }, "the menu")
        .then([](Sudoku&) { harness::closeWindow(); });

    EXPECT_TRUE(run.endsByItself().play(5));
    EXPECT_GE(ended - layerStart, gameOverSeconds);
    // Tighter than the full second the watch allows, because a picture that failed to ask for its
    // last frame would stay up until something else caused one.
    EXPECT_LT(ended - layerStart, gameOverSeconds + 0.25f);
    // One frame at each half second of the blink, one at the end; a frame
    // every fifteenth of a second would make over fifty.
    EXPECT_LE(framesShown, 10);
}

// A name in the player's own letters, typed and pasted as UTF-8, is filed
// in its one-byte Latin-1 form, and the menu measures it with real glyphs.
TEST(GameOver, ANameInLatin1LettersIsTypedAndPastedAndKeptByteForByte)
{
    useOwnSettingsFolder();
    constexpr int vkControl = 0x11;
    constexpr int vkV = 'V';
    // The expected bytes in Latin-1, one for each letter. A hex escape takes in all hex digits
    // that follow it; here a space, an n and an m come next, so the literal needs no splitting.
    const char* const stored = "Zo\xEB \xC5ngstr\xF6m";
    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.playRect)); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the board", 150)
        .then([](Sudoku& g) { harness::solveByClicks(g); })
        .waitFor([](Sudoku&) { return nameEntryOpen(); }, "the name entry", 150)
        .then([](Sudoku&) {
            // UTF-8 in, Latin-1 out: C3 85 becomes C5 and C3 B6 becomes F6, since the low two bits
            // of C3 go above the low six of the second byte.
            ASSERT_TRUE(platformSetClipboardText("\xC3\x85ngstr\xC3\xB6m"));
            harness::typeText("Zo\xC3\xAB "); // replaces the selected name
            // Control has to be down before V arrives and up only after it, or the V would be
            // typed as a letter. The paste lands behind the typed text and its space.
            harness::post(keyDownMessage(vkControl));
            harness::pressKey(vkV);
            harness::post(keyUpMessage(vkControl));
        })
        .then([&](Sudoku&) {
            EXPECT_STREQ(openDialog()->textbox->text().c_str(), stored);
            harness::pressKey(harness::vkEnter);
        })
        .waitFor([](Sudoku&) { return playAgainOpen(); }, "the play-again question", 90)
        .then([&](Sudoku& g) {
            EXPECT_STREQ(g.profile.bestNames[PlayerProfile::bestTimeIndex(0, 0, 0)], stored);
            EXPECT_STREQ(g.profile.playerName, stored);
            EXPECT_EQ(harness::storedProfileBytes(), harness::profileBytes(g.profile));
            // Each literal is one byte. Where char is signed these values are negative, so the
            // lookup by character has to cope with that to find the glyph.
            for (const char* letter : {"\xEB", "\xC5", "\xF6"})
                EXPECT_GT(g.mainFont.charWidth(letter[0]), 0) << "the main font has no glyph for a Latin-1 letter";
            harness::pressKey(harness::vkEscape); // no: the menu
        })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !openDialog(); }, "the menu")
        .then([](Sudoku&) { harness::closeWindow(); });

    EXPECT_TRUE(run.endsByItself().play(5));
}

// The last click of a game falls where the menu's play button will be; the
// pointer then moves away while the dialogs are open. Back in the menu, the
// button must not show highlighted: the hover follows the real pointer.
TEST(GameOver, BackInTheMenuTheHoverFollowsThePointer)
{
    useOwnSettingsFolder();
    // A point near the bottom right corner, well away from the play button.
    const KtPoint away(780, 590);
    harness::ScriptedRun run;
    run.then([](Sudoku& g) { harness::clickAt(harness::centreOf(g.menuScreen.playRect)); })
        .waitFor([](Sudoku& g) { return g.state == StatePlaying; }, "the board", 150)
        .then([](Sudoku& g) {
            const KtPoint under = harness::centreOf(g.menuScreen.playRect);
            // Turns the button's centre into a board cell: the board starts at 175, 46 and a zone
            // sprite is as large as a cell. The division drops the rest, so with cells of 50
            // pixels a point 120 to the right of the edge would be in column 2.
            const int cellX = (under.x - 175) / g.playScreen.zoneSprites[0].width();
            const int cellY = (under.y - 46) / g.playScreen.zoneSprites[0].height();
            // The solving click lands on that cell, under the play button.
            harness::solveByClicks(g, cellX, cellY);
        })
        .waitFor(harness::dialogOpen, "a dialog", 150)
        .then([&](Sudoku&) { harness::moveMouse(away.x, away.y); })
        .waitFor([](Sudoku&) { return playAgainOpen() || nameEntryOpen(); }, "the questions", 90)
        .then([](Sudoku&) {
            // The name is asked for only if the time qualifies. Enter accepts it as it stands;
            // otherwise the play-again question is already open and must not be answered yet.
            if (nameEntryOpen())
                harness::pressKey(harness::vkEnter);
        })
        .waitFor([](Sudoku&) { return playAgainOpen(); }, "the play-again question", 90)
        .then([](Sudoku&) { harness::pressKey(harness::vkEscape); })
        .waitFor([](Sudoku& g) { return g.state == StateMenu && !openDialog(); }, "the menu")
        .skipFrames(1)
        .then([&](Sudoku& g) {
            EXPECT_EQ(g.mousePos.x, away.x);
            EXPECT_EQ(g.mousePos.y, away.y);
            // Draws a frame now, so the check does not look at one from before the menu came back.
            const std::vector<uint32_t> shown = harness::drawFrameNow();
            const KtPoint centre = harness::centreOf(g.menuScreen.playRect);
            const DecodedImage normal = harness::resourcePicture("play_button.png");
            // The middle of the picture, added below to the button's corner to find the same point
            // in the frame.
            const int x = normal.width / 2, y = normal.height / 2;
            EXPECT_EQ(framePixel(shown, g.menuScreen.playRect.x + x, g.menuScreen.playRect.y + y) & 0xFFFFFF,
                      harness::pictureColour(normal, x, y))
                << "the play button shows highlighted with the pointer away at " << centre.x;
            harness::closeWindow();
        });

    EXPECT_TRUE(run.endsByItself().play(8));
}

} // namespace
