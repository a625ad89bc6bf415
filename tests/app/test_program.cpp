// The whole program, run in-process the way a player starts it: the splash
// loads the media and shows, the menu follows after two seconds, input is
// routed by state, and closing the window ends the run and saves the
// profile.
#include "display/display.h"
#include "app/program.h"
#include "app/start_options.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "media/png_decoder.h"
#include "profile/player_profile.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"

#include <gtest/gtest.h>

#include <functional>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Packs the four bytes of a pixel with the first one highest, so the bytes FF 10 20 30 give
// 0xFF102030. The splash test masks both sides with 0xFFFFFF, which leaves p[0] out of the
// comparison. Nothing checks x and y here: the caller must keep them inside the image.
uint32_t decodedPixel(const DecodedImage& image, int x, int y)
{
    // Rows lie one after another with four bytes a pixel and no padding. The cast comes before the
    // multiplication, so the whole offset is computed as size_t.
    const uint8_t* p = image.pixels.get() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// CTest runs the cases of this file side by side: each keeps its profile in
// a settings folder of its own.
void useOwnSettingsFolder()
{
    // The folder is named after the running test, so this must be called from inside a test body:
    // outside one, GoogleTest has no current test info to give.
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

std::filesystem::path savedProfile()
{
    // The variable is read at each call, so the path follows whatever settings folder is in force
    // then. It must be set, since a path cannot be built from a null pointer.
    return std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "Software" / "Ketterby" / "Settings" /
           "Umbergrid";
}

// Every member that the splash loads, all sixty-three files of the table.
int loadedMedia(const Sudoku& game)
{
    // 51 sprites here, 6 fonts and 6 sounds below make the 63 that the first test expects. A media
    // file added to the game needs its entry here and a higher number there.
    const KtSprite* sprites[] = {
        &game.menuScreen.menuBackground, &game.menuScreen.playButton[0], &game.menuScreen.playButton[1], &game.menuScreen.playButton[2],
        &game.menuScreen.helpButton[0], &game.menuScreen.helpButton[1], &game.menuScreen.helpButton[2], &game.menuScreen.settingsButton[0],
        &game.menuScreen.settingsButton[1], &game.menuScreen.settingsButton[2], &game.menuScreen.statisticsButton[0],
        &game.menuScreen.statisticsButton[1], &game.menuScreen.statisticsButton[2], &game.menuScreen.exitMenuButton[0], &game.menuScreen.exitMenuButton[1],
        &game.menuScreen.exitMenuButton[2], &game.playScreen.exitGameButton[0], &game.playScreen.exitGameButton[1], &game.playScreen.exitGameButton[2],
        &game.playScreen.pauseButton[0], &game.playScreen.pauseButton[1], &game.playScreen.pauseButton[2], &game.playScreen.undoButton[0],
        &game.playScreen.undoButton[1], &game.playScreen.undoButton[2], &game.playScreen.undoButton[3], &game.playScreen.resetButton[0],
        &game.playScreen.resetButton[1], &game.playScreen.resetButton[2], &game.playScreen.gameBackground, &game.playScreen.gameOverlay,
        &game.playScreen.zoneSprites[0], &game.playScreen.zoneSprites[1], &game.playScreen.zoneSprites[2], &game.playScreen.zoneSprites[3],
        &game.playScreen.zoneSprites[4], &game.playScreen.zoneSprites[5], &game.playScreen.zoneSprites[6], &game.playScreen.zoneSprites[7],
        &game.playScreen.zoneSprites[8], &game.playScreen.selectSprite, &game.checkSprite, &game.checkHighlightSprite,
        &game.playScreen.sideHighlightSprite, &game.playScreen.sideNumbersSprite, &game.playScreen.sideNumbersSmallSprite,
        &game.playScreen.sideSelectSprite, &game.playScreen.lineHorzSprite, &game.playScreen.lineVertSprite, &game.playScreen.doneSprite,
        &game.loadingSprite,
    };
    const KtFont* fonts[] = {&game.mainFont, &game.playScreen.originalFont, &game.playScreen.puzzleFont,
                             &game.playScreen.conflictFont, &game.playScreen.puzzleSmallFont, &game.playScreen.conflictSmallFont};
    const KtSound* sounds[] = {&game.checkSound, &game.playScreen.numberSound, &game.playScreen.placeSound,
                               &game.playScreen.testSound, &game.finishSound, &game.playScreen.doneSound};
    // Each entry adds at most one, so the total reaches 63 only when every entry is loaded. A
    // lower total tells how many are missing, not which.
    int loaded = 0;
    for (const KtSprite* sprite : sprites)
        loaded += !sprite->isEmpty() && sprite->width() > 0 && sprite->height() > 0;
    for (const KtFont* font : fonts)
        loaded += !font->glyphSprite().isEmpty() && font->glyphSprite().width() > 0;
    // A sound counts once it has a first voice with a buffer; the voice is tested first because
    // the pointer may be null.
    for (const KtSound* sound : sounds)
        loaded += sound->firstVoice() && sound->firstVoice()->buffer;
    return loaded;
}

TEST(Program, SplashLoadsTheMediaThenTheMenuFollowsAndCloseEndsTheRun)
{
    // Comes before the run, because the profile is loaded and saved in the folder set here.
    useOwnSettingsFolder();
    const std::string resources = std::getenv("UMBERGRID_RESOURCES");
    DecodedImage splash = decodePng((resources + "/splash.png").c_str());
    // Stops the test when the picture was not decoded as expected, before the callback reads
    // pixels from it.
    ASSERT_EQ(splash.width, 800);

    // The callback fills these by reference and the checks after the run read them. Zero stands
    // for "not seen yet", which works because the clock starts above zero.
    float splashBegan = 0.0f, menuShown = 0.0f;
    int framesSeen = 0;
    // Starts false and becomes true only within frame 0, so a run that never gets that far fails
    // the check too.
    bool splashMatched = false;
    bool endedByItself = harness::playGame([&](Sudoku& game, int frame) {
        framesSeen = frame + 1;
        if (frame == 0) {
            // The first frame loaded everything before it drew the splash.
            EXPECT_EQ(game.state, StateSplash);
            splashBegan = splashStart;
            EXPECT_GT(splashBegan, 0.0f);
            EXPECT_EQ(loadedMedia(game), 63);
            // Without this test a sound that failed to load would crash the run here; the count
            // above has already reported it.
            if (game.playScreen.doneSound.firstVoice()) {
                EXPECT_FLOAT_EQ(game.playScreen.doneSound.firstVoice()->requestedVolume, 0.9f);
            }
            EXPECT_EQ(game.menuScreen.playRect.x, 171);
            EXPECT_EQ(game.menuScreen.playRect.y, 258);
            EXPECT_EQ(game.menuScreen.playRect.w, game.menuScreen.playButton[0].width());
            EXPECT_EQ(game.playScreen.undoRect.x, 20);
            EXPECT_EQ(game.playScreen.undoRect.y, 332);
            std::vector<uint32_t> pixels = readFramePixels();
            splashMatched = true;
            // Samples a grid of 30 points: y is 50, 187, 324, 461, 598 and x is 30, 181, 332, 483,
            // 634, 785. One differing point leaves splashMatched false for good.
            for (int y = 50; y < 600; y += 137)
                for (int x = 30; x < 800; x += 151)
                    splashMatched &= (framePixel(pixels, x, y) & 0xFFFFFF) == (decodedPixel(splash, x, y) & 0xFFFFFF);
            // The pointer may move over the splash: only a press or a key
            // ends it early.
            harness::moveMouse(400, 300);
        }
        // The zero test makes this happen once, on the first menu frame, so the time is that of
        // the menu's arrival and the window is closed a single time.
        if (game.state == StateMenu && menuShown == 0.0f) {
            menuShown = getSeconds();
            harness::closeWindow();
        }
    });
    EXPECT_TRUE(splashMatched) << "the first frame does not show splash.png";
    // An assertion rather than an expectation: with menuShown still zero the differences below
    // would mean nothing.
    ASSERT_GT(menuShown, 0.0f) << "the menu never came";
    EXPECT_GE(menuShown - splashBegan, 2.0f);
    EXPECT_LT(menuShown - splashBegan, 2.5f);
    EXPECT_TRUE(endedByItself);
    // The splash's frames count here too, so the bound covers the whole run and not just the time
    // after the close.
    EXPECT_LT(framesSeen, 45) << "closing from the menu did not end the run at once";
    EXPECT_EQ(displayState.loopDepth, 0);
    // 1936 bytes is the length of the whole settings record that the tests below write and read. A
    // missing file makes file_size throw, which fails the test as well.
    EXPECT_EQ(std::filesystem::file_size(savedProfile()), 1936u) << "the exit did not save the profile";
}

// A click or a key once the media are loaded goes straight to the menu; the
// click's release over a menu button (Play here) belongs to no button, and
// the key reaches no menu either.
TEST(Program, AClickOrAKeyDuringTheSplashGoesStraightToTheMenu)
{
    struct Skip {
        const char* how;
        std::function<void(Sudoku&)> act;
    };
    // The actions take the button's place from the running game, since playRect is set by the time
    // frame 0 is seen. With its corner at 171, 258 the click lands at 181, 268, inside Play.
    const Skip skips[] = {
        {"a click on Play's place", [](Sudoku& game) { harness::click(game.menuScreen.playRect.x + 10, game.menuScreen.playRect.y + 10); }},
        {"the right button", [](Sudoku& game) { harness::click(game.menuScreen.playRect.x + 10, game.menuScreen.playRect.y + 10, 2); }},
        {"Enter", [](Sudoku&) { harness::pressKey(0x0D); }},
        {"Space", [](Sudoku&) { harness::pressKey(0x20); }},
    };
    for (const Skip& skip : skips) {
        // Each way of skipping gets a run of its own, with fresh times and counters, so one result
        // cannot carry over into the next.
        useOwnSettingsFolder();
        float splashBegan = 0.0f, menuShown = 0.0f;
        int menuFrames = 0;
        bool leftTheMenu = false;
        harness::playGame([&](Sudoku& game, int frame) {
            if (frame == 0) {
                splashBegan = splashStart;
                skip.act(game);
            }
            if (game.state == StateMenu && menuShown == 0.0f)
                menuShown = getSeconds();
            if (menuShown == 0.0f)
                return;
            // Another state, or a second layer above the bottom one, counts as leaving the menu.
            // The |= keeps it even if it lasted a single frame.
            leftTheMenu |= game.state != StateMenu || topLayer() != bottomLayer();
            // The menu is watched for ten frames before the close, so that input left over from
            // the splash has time to show an effect.
            if (++menuFrames == 10)
                harness::closeWindow();
        });
        ASSERT_GT(menuShown, 0.0f) << skip.how << ": the menu never came";
        // The unskipped splash takes at least two seconds, so under one second shows that the
        // input ended it.
        EXPECT_LT(menuShown - splashBegan, 1.0f) << skip.how << " did not end the splash";
        EXPECT_FALSE(leftTheMenu) << skip.how << " acted on the menu as well";
    }
}

TEST(Program, StoredOptionsSilenceTheSoundAndStartInFullScreen)
{
    useOwnSettingsFolder();
    // The bytes not set below stay zero; the record is written at its full length.
    unsigned char record[1936] = {};
    record[0] = 2; // version
    record[1] = 1; // full screen
    record[2] = 0; // sound off
    ASSERT_TRUE(writeSettingsValue(KtString("Ketterby"), KtString("Umbergrid"), record, sizeof record));
    // Both results start at the value that fails, so the test cannot pass if frame 0 is never
    // reached.
    bool fullScreenAtStart = false;
    uint32_t playedWhileSilent = 1;
    harness::playGame([&](Sudoku& game, int frame) {
        if (frame == 0) {
            fullScreenAtStart = displayState.fullScreen;
            playedWhileSilent = game.checkSound.play();
            harness::closeWindow();
        }
    });
    // The sound switch outlives the run, so it is turned on again for tests that follow in the
    // same process.
    enableSound();
    EXPECT_TRUE(fullScreenAtStart);
    EXPECT_EQ(playedWhileSilent, 0u) << "sound played although the stored option is off";
}

TEST(Program, TheCommandLineKindAndDifficultyAreKeptLikeAMenuChoice)
{
    useOwnSettingsFolder();
    unsigned char record[1936] = {};
    record[0] = 2;
    record[1] = 0;
    record[2] = 1;
    record[3] = 1; // Random
    record[4] = 0; // Easy
    ASSERT_TRUE(writeSettingsValue(KtString("Ketterby"), KtString("Umbergrid"), record, sizeof record));
    // Both values differ from the stored 1 and 0, so the checks can tell which source won. This
    // must be set before the run starts.
    startOptions = StartOptions{2, 2};
    int kindAtStart = -1, difficultyAtStart = -1;
    harness::playGame([&](Sudoku& game, int frame) {
        if (frame == 0) {
            kindAtStart = game.profile.kind;
            difficultyAtStart = game.profile.difficulty;
            harness::closeWindow();
        }
    });
    // The options are global: left set, they would also apply to a later run in this process.
    startOptions = StartOptions();
    EXPECT_EQ(kindAtStart, 2);
    EXPECT_EQ(difficultyAtStart, 2);
    unsigned char stored[1936] = {};
    // Reads the record after the run has ended, to show that the choice was saved and not just
    // used for this run.
    ASSERT_TRUE(readSettingsValue(KtString("Ketterby"), KtString("Umbergrid"), stored, sizeof stored));
    EXPECT_EQ(stored[3], 2);
    EXPECT_EQ(stored[4], 2);
}

// A layer that never lets the program close, as a dialog that swallows every
// close would.
class RefusingLayer : public KtEvents {
public:
    bool onCloseQuery() override { return false; }
};

TEST(Program, AGameThatWillNotCloseStillEndsAfterItsFrames)
{
    useOwnSettingsFolder();
    // Held outside the callback, so the layer lives on through the rest of the run.
    std::unique_ptr<RefusingLayer> refusing;
    bool endedByItself = harness::playGame([&](Sudoku&, int frame) {
        if (frame == 0)
            refusing = std::make_unique<RefusingLayer>();
    }, 1, 5);
    // False here means the run was stopped from outside, not by the game closing.
    EXPECT_FALSE(endedByItself);
    EXPECT_EQ(displayState.loopDepth, 0);
    // The layer must be destroyed before the next check, which expects no layer left behind for
    // later tests.
    refusing.reset();
    EXPECT_EQ(topLayer(), nullptr);
}

TEST(Program, StartsFromAnyFolderThroughTheFolderBesideTheProgram)
{
    namespace fs = std::filesystem;
    fs::path start = fs::current_path();
    fs::path resources = std::getenv("UMBERGRID_RESOURCES");
    // Starts from an unrelated folder, so that the resources have to be found through the argument
    // and not through the current folder.
    fs::current_path(fs::temp_directory_path());
    EXPECT_TRUE(enterResourcesFolder(resources.parent_path().string()));
    EXPECT_EQ(fs::current_path(), fs::canonical(resources));
    // The current folder belongs to the whole process; later tests may rely on relative paths.
    fs::current_path(start);
}

TEST(Program, AnInstalledGameFindsItsDataBesideItsFolder)
{
    namespace fs = std::filesystem;
    const fs::path start = fs::current_path();
    // A Debian package's layout (/usr/games, /usr/share/games/umbergrid)
    // and the plain one of bin/ and share/umbergrid.
    const struct {
        const char* programFolder;
        const char* dataFolder;
    } layouts[] = {{"games", "share/games/umbergrid"}, {"bin", "share/umbergrid"}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.programFolder);
        // The process id keeps test processes running side by side out of each other's folders.
        const fs::path prefix = fs::temp_directory_path() / ("umbergrid-prefix-" + std::to_string(getpid()));
        const fs::path program = prefix / layout.programFolder;
        fs::create_directories(program);
        fs::create_directories(prefix / layout.dataFolder);
        fs::create_directories(prefix / "elsewhere");
        fs::current_path(prefix / "elsewhere");
        // With "games" as the program's folder, the data must be found in share/games/umbergrid
        // under the same prefix. The argument ends in a slash here, unlike in the test above.
        EXPECT_TRUE(enterResourcesFolder(program.string() + "/"));
        EXPECT_EQ(fs::current_path(), fs::canonical(prefix / layout.dataFolder));
        // A Resources folder beside the program comes first.
        fs::create_directories(program / "Resources");
        // Goes back out first, since the earlier call moved into the data folder. Both candidates
        // exist now, so this checks which one wins.
        fs::current_path(prefix / "elsewhere");
        EXPECT_TRUE(enterResourcesFolder(program.string() + "/"));
        EXPECT_EQ(fs::current_path(), fs::canonical(program / "Resources"));
        // Leaves the tree before it is removed, so the process is not left in a deleted folder.
        fs::current_path(start);
        fs::remove_all(prefix);
    }
}

} // namespace
