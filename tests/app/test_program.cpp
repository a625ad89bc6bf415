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

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Packs a pixel with its first byte in memory as the top byte of the result. Rows follow each
// other without padding, four bytes to a pixel, so x and y must lie within the image.
uint32_t decodedPixel(const DecodedImage& image, int x, int y)
{
    const uint8_t* p = image.pixels.get() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// CTest runs the cases of this file side by side: each keeps its profile in
// a settings folder of its own.
void useOwnSettingsFolder()
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The environment is read at each call, so the path follows whatever settings folder is in force
// at that moment.
std::filesystem::path savedProfile()
{
    return std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "Software" / "Ketterby" / "Settings" /
           "Umbergrid";
}

// Every member that the splash loads, all sixty files of the table.
int loadedMedia(const Sudoku& game)
{
    // 48 sprites here, with 6 fonts and 6 sounds below, make the 60 that the splash test expects;
    // a medium added to one of these lists changes that number.
    const KtSprite* sprites[] = {
        &game.menuBackground, &game.playButton[0], &game.playButton[1], &game.playButton[2],
        &game.helpButton[0], &game.helpButton[1], &game.helpButton[2], &game.settingsButton[0],
        &game.settingsButton[1], &game.settingsButton[2], &game.exitMenuButton[0], &game.exitMenuButton[1],
        &game.exitMenuButton[2], &game.exitGameButton[0], &game.exitGameButton[1], &game.exitGameButton[2],
        &game.pauseButton[0], &game.pauseButton[1], &game.pauseButton[2], &game.undoButton[0],
        &game.undoButton[1], &game.undoButton[2], &game.undoButton[3], &game.resetButton[0],
        &game.resetButton[1], &game.resetButton[2], &game.gameBackground, &game.gameOverlay,
        &game.zoneSprites[0], &game.zoneSprites[1], &game.zoneSprites[2], &game.zoneSprites[3],
        &game.zoneSprites[4], &game.zoneSprites[5], &game.zoneSprites[6], &game.zoneSprites[7],
        &game.zoneSprites[8], &game.selectSprite, &game.checkSprite, &game.checkHighlightSprite,
        &game.sideHighlightSprite, &game.sideNumbersSprite, &game.sideNumbersSmallSprite,
        &game.sideSelectSprite, &game.lineHorzSprite, &game.lineVertSprite, &game.doneSprite,
        &game.loadingSprite,
    };
    const KtFont* fonts[] = {&game.mainFont, &game.originalFont, &game.puzzleFont,
                             &game.conflictFont, &game.puzzleSmallFont, &game.conflictSmallFont};
    const KtSound* sounds[] = {&game.checkSound, &game.numberSound, &game.placeSound,
                               &game.testSound, &game.finishSound, &game.doneSound};
    // Each check adds 0 or 1, so the total falls short by one for every medium that is empty or
    // has no size.
    int loaded = 0;
    for (const KtSprite* sprite : sprites)
        loaded += !sprite->isEmpty() && sprite->width() > 0 && sprite->height() > 0;
    for (const KtFont* font : fonts)
        loaded += !font->glyphSprite().isEmpty() && font->glyphSprite().width() > 0;
    // The voice pointer is tested before its buffer is read, so a sound without a voice counts as
    // not loaded instead of crashing the test.
    for (const KtSound* sound : sounds)
        loaded += sound->firstVoice() && sound->firstVoice()->buffer;
    return loaded;
}

TEST(Program, SplashLoadsTheMediaThenTheMenuFollowsAndCloseEndsTheRun)
{
    // The folder has to be chosen before the game starts, since the run saves its profile there
    // and the size of that file is checked at the end.
    useOwnSettingsFolder();
    const std::string resources = std::getenv("UMBERGRID_RESOURCES");
    DecodedImage splash = decodePng((resources + "/splash.png").c_str());
    ASSERT_EQ(splash.width, 800);

    // Zero in menuShown means the menu has not been seen yet; the frame callback and the assertion
    // after the run both depend on that.
    float splashBegan = 0.0f, menuShown = 0.0f;
    int framesSeen = 0;
    bool splashMatched = false, pressReachedNoScreen = false;
    bool endedByItself = harness::playGame([&](Sudoku& game, int frame) {
        framesSeen = frame + 1;
        if (frame == 0) {
            // The first frame loaded everything before it drew the splash.
            EXPECT_EQ(game.state, StateSplash);
            // Kept in a local so that the wait for the menu can be measured after the run.
            splashBegan = splashStart;
            EXPECT_GT(splashBegan, 0.0f);
            EXPECT_EQ(loadedMedia(game), 60);
            // Guards only against a null voice; a missing done sound has already failed the count
            // of 60.
            if (game.doneSound.firstVoice()) {
                EXPECT_FLOAT_EQ(game.doneSound.firstVoice()->requestedVolume, 0.9f);
            }
            EXPECT_EQ(game.playRect.x, 171);
            EXPECT_EQ(game.playRect.y, 265);
            EXPECT_EQ(game.playRect.w, game.playButton[0].width());
            EXPECT_EQ(game.undoRect.x, 20);
            EXPECT_EQ(game.undoRect.y, 332);
            std::vector<uint32_t> pixels = readFramePixels();
            // Samples a grid of 30 points, x from 30 to 785 in steps of 151 and y from 50 to 598
            // in steps of 137, and one mismatch clears the flag for good. The mask leaves the top
            // byte of each pixel out of the comparison.
            splashMatched = true;
            for (int y = 50; y < 600; y += 137)
                for (int x = 30; x < 800; x += 151)
                    splashMatched &= (framePixel(pixels, x, y) & 0xFFFFFF) == (decodedPixel(splash, x, y) & 0xFFFFFF);
            // Sent only after the pixels are read; the press is looked for at frame 4, which
            // leaves the message time to arrive while the splash still shows.
            harness::click(400, 300);
        }
        if (frame == 4) {
            // A press in the splash is recorded but reaches no screen. (The
            // frames right after loading come one message apart, since
            // loading took longer than a frame.)
            pressReachedNoScreen = game.pressPos.x == 400 && game.pressPos.y == 300 && !game.mouseHeld &&
                                   game.state == StateSplash;
        }
        // Entered once, on the first frame in the menu, because the time stored here makes the
        // condition false afterwards. The close request is thus sent a single time.
        if (game.state == StateMenu && menuShown == 0.0f) {
            menuShown = getSeconds();
            harness::closeWindow();
        }
    });
    EXPECT_TRUE(splashMatched) << "the first frame does not show splash.png";
    EXPECT_TRUE(pressReachedNoScreen);
    ASSERT_GT(menuShown, 0.0f) << "the menu never came";
    // The lower bound proves the splash is held for its two seconds, the upper one that the menu
    // comes promptly after them.
    EXPECT_GE(menuShown - splashBegan, 2.0f);
    EXPECT_LT(menuShown - splashBegan, 2.5f);
    EXPECT_TRUE(endedByItself);
    EXPECT_LT(framesSeen, 45) << "closing from the menu did not end the run at once";
    // A depth of zero shows that the message loop was fully left, so the next test can start a
    // game of its own.
    EXPECT_EQ(displayState.loopDepth, 0);
    // 1936 bytes is the size of the whole profile record, the same that the tests below write and
    // read back.
    EXPECT_EQ(std::filesystem::file_size(savedProfile()), 1936u) << "the exit did not save the profile";
}

TEST(Program, StoredOptionsSilenceTheSoundAndStartInFullScreen)
{
    useOwnSettingsFolder();
    // Bytes not set below stay zero. The record must be stored before playGame, because the
    // options are looked at in the very first frame.
    unsigned char record[1936] = {};
    record[0] = 2; // version
    record[1] = 1; // full screen
    record[2] = 0; // sound off
    ASSERT_TRUE(writeSettingsValue(KtString("Ketterby"), KtString("Umbergrid"), record, sizeof record));
    bool fullScreenAtStart = false;
    // Starts at 1, the failing value, so the test cannot pass if the callback never ran.
    uint32_t playedWhileSilent = 1;
    harness::playGame([&](Sudoku& game, int frame) {
        if (frame == 0) {
            fullScreenAtStart = displayState.fullScreen;
            playedWhileSilent = game.checkSound.play();
            harness::closeWindow();
        }
    });
    // The stored option switched sound off beyond the life of this game, so it is turned on again
    // for tests that follow in the same process.
    enableSound();
    EXPECT_TRUE(fullScreenAtStart);
    EXPECT_EQ(playedWhileSilent, 0u) << "sound played although the stored option is off";
}

// The stored kind 1 and difficulty 0 both differ from the 2 and 2 given as start options, so a 2
// seen in the profile can only have come from the options.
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
    startOptions = StartOptions{2, 2};
    int kindAtStart = -1, difficultyAtStart = -1;
    harness::playGame([&](Sudoku& game, int frame) {
        if (frame == 0) {
            kindAtStart = game.profile.kind;
            difficultyAtStart = game.profile.difficulty;
            harness::closeWindow();
        }
    });
    // The start options are global and would otherwise steer the games of later tests.
    startOptions = StartOptions();
    EXPECT_EQ(kindAtStart, 2);
    EXPECT_EQ(difficultyAtStart, 2);
    unsigned char stored[1936] = {};
    ASSERT_TRUE(readSettingsValue(KtString("Ketterby"), KtString("Umbergrid"), stored, sizeof stored));
    // Bytes 3 and 4 are read from the store after the run, which shows the choice was saved and
    // did not merely apply to this game.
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
    // Owned outside the callback so that the layer outlives the frame that creates it and goes on
    // refusing until playGame gives up.
    std::unique_ptr<RefusingLayer> refusing;
    bool endedByItself = harness::playGame([&](Sudoku&, int frame) {
        // Created in the first frame, when the game is already running, so the refusal comes from
        // a layer added on top of it.
        if (frame == 0)
            refusing = std::make_unique<RefusingLayer>();
    }, 1, 5);
    EXPECT_FALSE(endedByItself);
    EXPECT_EQ(displayState.loopDepth, 0);
    // The layer is destroyed before the check: with it gone no layer may remain, neither this one
    // nor one left by the game.
    refusing.reset();
    EXPECT_EQ(topLayer(), nullptr);
}

TEST(Program, StartsFromAnyFolderThroughTheFolderBesideTheProgram)
{
    namespace fs = std::filesystem;
    // The working folder belongs to the whole process, so it is remembered here and restored at
    // the end.
    fs::path start = fs::current_path();
    fs::path resources = std::getenv("UMBERGRID_RESOURCES");
    // Leaves the starting folder, so that the Resources folder has to be found through the path
    // passed in.
    fs::current_path(fs::temp_directory_path());
    EXPECT_TRUE(enterResourcesFolder(resources.parent_path().string()));
    // The resources path may contain symbolic links while the current folder is reported resolved,
    // hence the canonical form.
    EXPECT_EQ(fs::current_path(), fs::canonical(resources));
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
        // The process id in the name keeps test processes running side by side out of each other's
        // folders.
        const fs::path prefix = fs::temp_directory_path() / ("umbergrid-prefix-" + std::to_string(getpid()));
        const fs::path program = prefix / layout.programFolder;
        fs::create_directories(program);
        fs::create_directories(prefix / layout.dataFolder);
        // An empty folder to start from, so that nothing in the working folder can answer the
        // search.
        fs::create_directories(prefix / "elsewhere");
        fs::current_path(prefix / "elsewhere");
        // The program folder is passed with a trailing slash here and without one in the test
        // above, so both forms are covered.
        EXPECT_TRUE(enterResourcesFolder(program.string() + "/"));
        EXPECT_EQ(fs::current_path(), fs::canonical(prefix / layout.dataFolder));
        // A Resources folder beside the program comes first.
        fs::create_directories(program / "Resources");
        // The first successful call moved into the data folder, so the second search has to be
        // started from the empty folder again.
        fs::current_path(prefix / "elsewhere");
        EXPECT_TRUE(enterResourcesFolder(program.string() + "/"));
        EXPECT_EQ(fs::current_path(), fs::canonical(program / "Resources"));
        // Steps out of the tree before it is deleted. Both layouts share the prefix, so the
        // deletion also keeps folders of the first from being found in the second.
        fs::current_path(start);
        fs::remove_all(prefix);
    }
}

} // namespace
