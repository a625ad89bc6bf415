// The built game as a player meets it: its own process with a fresh home
// folder, a real X server (Xvfb, Mesa's software GL), input only as X
// events from xdotool, and judgement only from screenshots the server
// gives. Skipped where Xvfb or xdotool is not installed.
#include "tests/blackbox/child_process.h"
#include "tests/blackbox/virtual_display.h"
#include "tests/blackbox/xdotool_input.h"

#include "layout/screen_layout.h"
#include "media/png_decoder.h"
#include "play/saved_game.h"
#include "tests/support/png_writer.h"
#include "tests/support/screen_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <thread>

namespace {

constexpr int clientWidth = 800;
constexpr int clientHeight = 600;

// The mean difference per colour channel (0-255) below which a screenshot
// area counts as showing a picture. The game draws its pictures unscaled,
// so a faithful screen measures 0 (so it does under Xvfb and Mesa, but for
// a tenth of a step where the board screen's text reaches into the area
// compared); the allowance is for another driver's rounding of blended
// edges. It stays far below what tells the screens apart: the splash and
// the menu, the closest pair, measure 12 against each other.
constexpr double showsPicture = 4.0;

// Places on the screens, the top-left corners the game puts them at.
constexpr int hardRowX = 514, hardRowY = 318;
constexpr int playButtonX = 171, playButtonY = 265;
constexpr int boardLeft = 175, boardTop = 46;
constexpr int panelMarkX = 726, panelMarkY = 77, panelSlot = 50;
constexpr int noButtonX = 339, mainMenuButtonX = 499, dialogButtonY = 364;

// How long anything awaited may take: generous for a loaded two-core
// machine (a sanitized game included); a passing run waits far less.
constexpr double waitSeconds = 30.0;

// How soon a game asked to end must be gone. A sanitized game's end takes
// longer: LeakSanitizer scans the whole heap as it exits, which takes more
// than a second on a busy two-core machine.
#ifdef UMBERGRID_SANITIZED
constexpr double promptExitSeconds = 5.0;
#else
constexpr double promptExitSeconds = 1.0;
#endif

using harness::Frame;

std::vector<uint8_t> fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class RealXServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* program : {"Xvfb", "xdotool"})
            if (!programOnPath(program))
                GTEST_SKIP() << program << " is not installed (tools/setup.sh installs it)";
        char folderTemplate[] = "/tmp/umbergrid-x-XXXXXX";
        ASSERT_NE(mkdtemp(folderTemplate), nullptr);
        scratch = folderTemplate;
        home = scratch / "home";
        std::filesystem::create_directories(home);

    }

    // The private X server, with one screen of that size and no window
    // manager.
    void startServer(int width = 1024, int height = 768)
    {
        display = std::make_unique<VirtualDisplay>(width, height, (scratch / "xvfb.log").string());
        ASSERT_TRUE(display->ready()) << "Xvfb did not start; see " << (scratch / "xvfb.log");
        input = std::make_unique<XdotoolInput>(display->name(), (scratch / "xdotool.log").string());
    }

    void TearDown() override
    {
        game.reset();
        input.reset();
        display.reset();
        if (scratch.empty())
            return;
        if (HasFailure()) {
            std::cerr << "kept for inspection: " << scratch << "\n--- game output ---\n";
            std::ifstream log(scratch / "game.log");
            std::cerr << log.rdbuf() << "\n";
        } else {
            std::filesystem::remove_all(scratch);
        }
    }

    // The environment of a player with the fresh home folder on the private
    // display.
    std::vector<std::string> playerEnvironment() const
    {
        return environmentWith(
            {"DISPLAY", "HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER",
             "WAYLAND_DISPLAY", "XAUTHORITY", "UMBERGRID_RESOURCES", "UMBERGRID_SOURCE"},
            {"DISPLAY=" + display->name(), "HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
             "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    }

    // Starts the game as a player would and waits for its window.
    void startGame()
    {
        startProgram(UMBERGRID_BINARY);
        ASSERT_TRUE(waitUntil(waitSeconds, [&] {
            window = display->windowOf(game->id());
            return window && display->facts(window).viewable;
        })) << "no window appeared; the game " << game->describeExit();
    }

    // Starts the program with a fresh home folder on the private display
    // (started first when there is none yet).
    void startProgram(const std::string& program)
    {
        if (!display)
            startServer();
        ASSERT_TRUE(display && display->ready());
        game = std::make_unique<ChildProcess>(std::vector<std::string>{program}, playerEnvironment(),
                                              (scratch / "game.log").string());
        ASSERT_TRUE(game->started());
    }

    // Polls the condition every few milliseconds until it holds or the
    // time is up (or the game has ended).
    bool waitUntil(double seconds, const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline || !game->running())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // Where the 800 x 600 frame lies on the screen now: the window's client
    // area, the frame scaled to fit it with its aspect kept and centred.
    struct FramePlace {
        double left = 0, top = 0, scale = 1;
        int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;
    };
    FramePlace framePlace()
    {
        const WindowFacts facts = display->facts(window);
        FramePlace place;
        place.windowX = facts.x;
        place.windowY = facts.y;
        place.windowWidth = facts.width;
        place.windowHeight = facts.height;
        place.scale = std::min(double(facts.width) / clientWidth, double(facts.height) / clientHeight);
        place.left = (facts.width - std::lround(clientWidth * place.scale)) / 2;
        place.top = (facts.height - std::lround(clientHeight * place.scale)) / 2;
        return place;
    }

    // The frame as the window shows it, sampled back to 800 x 600: each
    // frame pixel from the middle of where it lands on the screen.
    Frame screenshot()
    {
        const FramePlace place = framePlace();
        const Frame shown = display->capture(place.windowX, place.windowY, place.windowWidth, place.windowHeight);
        if (shown.size() != std::size_t(place.windowWidth) * place.windowHeight)
            return Frame();
        Frame frame(std::size_t(clientWidth) * clientHeight);
        for (int y = 0; y < clientHeight; ++y) {
            const int shownY = std::min(place.windowHeight - 1, int(place.top + (y + 0.5) * place.scale));
            for (int x = 0; x < clientWidth; ++x) {
                const int shownX = std::min(place.windowWidth - 1, int(place.left + (x + 0.5) * place.scale));
                frame[std::size_t(y) * clientWidth + x] = shown[std::size_t(shownY) * place.windowWidth + shownX];
            }
        }
        return frame;
    }

    // Saves what the window shows, at its own size, when the pictures of the
    // README are being taken (UMBERGRID_SCREENS names their folder).
    void saveScreenForReadme(const char* name)
    {
        const char* folder = std::getenv("UMBERGRID_SCREENS");
        if (!folder || !*folder)
            return;
        const FramePlace place = framePlace();
        const Frame shown = display->capture(place.windowX, place.windowY, place.windowWidth, place.windowHeight);
        writeArgbPng((std::filesystem::path(folder) / name).string(), place.windowWidth, place.windowHeight, shown);
    }

    // Waits until a screenshot fulfils the condition; on time-out the last
    // one is saved beside the game's output, named after what was awaited.
    Frame awaitScreen(const char* what, const std::function<bool(const Frame&)>& condition)
    {
        Frame frame;
        if (waitUntil(waitSeconds, [&] {
                frame = screenshot();
                return frame.size() == std::size_t(clientWidth) * clientHeight && condition(frame);
            }))
            return frame;
        const std::filesystem::path saved = scratch / (std::string(what) + ".png");
        if (frame.size() == std::size_t(clientWidth) * clientHeight)
            writeArgbPng(saved.string(), clientWidth, clientHeight, frame);
        ADD_FAILURE() << "the screen never showed " << what << " (last screenshot: " << saved
                      << "); the game is " << game->describeExit();
        return frame;
    }

    static bool shows(const Frame& frame, const char* picture, KtRect area = KtRect())
    {
        return harness::pictureDistance(frame, picture, area.x, area.y, area) < showsPicture;
    }

    // A left click at a place of the game's 800 x 600 frame, wherever and
    // however large the window shows it.
    void clickAt(int x, int y)
    {
        const FramePlace place = framePlace();
        ASSERT_TRUE(input->click(place.windowX + int(place.left + (x + 0.5) * place.scale),
                                 place.windowY + int(place.top + (y + 0.5) * place.scale)));
    }

    // Closes from the main menu and checks the game ends promptly and
    // cleanly.
    void closeFromMenu()
    {
        display->requestClose(window);
        EXPECT_TRUE(game->waitForExit(promptExitSeconds)) << "the game still runs " << promptExitSeconds
                                                         << " s after the close request";
        EXPECT_TRUE(game->waitForExit(waitSeconds));
        EXPECT_EQ(game->describeExit(), "exited with 0");
    }

    // From a game: the close box, "Main menu" at the question, then the
    // close box again in the menu.
    void leaveTheGameAndClose();

    std::filesystem::path settingsFolder() const { return home / ".config" / "Software" / "Ketterby" / "Settings"; }

    // A byte of the profile value the game left in the fresh home folder:
    // a whole record of version 2.
    int storedProfileByte(std::size_t at)
    {
        const std::vector<uint8_t> record = fileBytes(settingsFolder() / "Umbergrid");
        EXPECT_EQ(record.size(), 1936u);
        if (record.size() != 1936u)
            return -1;
        EXPECT_EQ(record[0], 2) << "record version";
        return record[at];
    }
    int storedDifficulty() { return storedProfileByte(4); }
    int storedFullScreenOption() { return storedProfileByte(1); }

    std::filesystem::path scratch, home;
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<XdotoolInput> input;
    std::unique_ptr<ChildProcess> game;
    unsigned long window = 0;
};

// The menu background where neither buttons, marks, tabs nor best times
// cover it.
const KtRect menuTitleArea(0, 0, clientWidth, 150);

void RealXServer::leaveTheGameAndClose()
{
    display->requestClose(window);
    awaitScreen("the exit question", [](const Frame& f) { return shows(f, "dialog_exit.png"); });
    clickAt(mainMenuButtonX + 20, dialogButtonY + 20);
    awaitScreen("the menu again", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    closeFromMenu();
}

TEST_F(RealXServer, StartsWithTheSplashThenTheMenuAndClosesAtOnce)
{
    startGame();
    const WindowFacts facts = display->facts(window);
    EXPECT_EQ(facts.wmName, "Umbergrid");
    EXPECT_EQ(facts.netWmName, "Umbergrid");
    EXPECT_EQ(facts.width, clientWidth);
    EXPECT_EQ(facts.height, clientHeight);
    EXPECT_TRUE(facts.takesDeleteRequest) << "the close box would not reach the game";
    EXPECT_EQ(facts.wmClass, "com.ketterby.Umbergrid") << "the desktop would not match the window to its entry";
    EXPECT_EQ(facts.minWidth, 400);
    EXPECT_EQ(facts.minHeight, 300);

    awaitScreen("splash", [](const Frame& f) { return shows(f, "splash.png"); });
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });

    closeFromMenu();
    EXPECT_EQ(storedDifficulty(), 0) << "a fresh profile plays Easy";
}

// The inner part of a board cell, clear of the zone borders drawn over its
// edges; where the digits stand.
KtRect cellInside(KtPoint cell, KtPoint size)
{
    constexpr int margin = 8;
    return KtRect(boardLeft + cell.x * size.x + margin, boardTop + cell.y * size.y + margin, size.x - 2 * margin,
                  size.y - 2 * margin);
}

// A cell shows nothing but its zone's tile: no digit, no marks, not selected.
bool showsEmptyCell(const Frame& frame, KtPoint cell, KtPoint size)
{
    const KtRect inside = cellInside(cell, size);
    const KtRect tileArea(inside.x - boardLeft - cell.x * size.x, inside.y - boardTop - cell.y * size.y, inside.w,
                          inside.h);
    for (int zone = 1; zone <= 9; ++zone) {
        const std::string tile = "game_zone" + std::to_string(zone) + ".png";
        if (harness::pictureDistance(frame, tile.c_str(), inside.x, inside.y, tileArea) < showsPicture)
            return true;
    }
    return false;
}

bool sameCell(KtPoint a, KtPoint b)
{
    return a.x == b.x && a.y == b.y;
}

std::vector<KtPoint> emptyCells(const Frame& frame, KtPoint size)
{
    std::vector<KtPoint> cells;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (showsEmptyCell(frame, KtPoint(x, y), size))
                cells.emplace_back(x, y);
    return cells;
}

// Enough changed pixels for a digit's glyph or the selection's tint.
bool changedAt(const Frame& before, const Frame& now, KtRect area)
{
    return harness::pixelsDiffering(before, now, area) > area.w * area.h / 20;
}

TEST_F(RealXServer, HardGameTakesClicksAndKeysAsksBeforeClosingAndStoresTheDifficulty)
{
    startGame();
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });

    clickAt(hardRowX + 10, hardRowY + 10);
    awaitScreen("the check mark on Hard", [](const Frame& f) {
        return harness::pictureDistance(f, "game_check.png", hardRowX, hardRowY) < showsPicture;
    });
    clickAt(playButtonX + 20, playButtonY + 20);
    const Frame board = awaitScreen("the board", [](const Frame& f) {
        return shows(f, "game_background.png", KtRect(0, 0, boardLeft, boardTop));
    });

    // Two of the cells the puzzle leaves empty get a 1 (the number chosen
    // at the start) and a 5 (chosen by its key).
    const DecodedImage tile = decodePng((std::string(UMBERGRID_TEST_RESOURCES) + "/game_zone1.png").c_str());
    const KtPoint cellSize(tile.width, tile.height);
    const std::vector<KtPoint> empty = emptyCells(board, cellSize);
    ASSERT_GE(empty.size(), 3u) << "a Hard puzzle leaves many cells empty";
    const KtPoint first = empty.front(), second = empty.back(), third = empty[empty.size() / 2];
    auto clickCell = [&](KtPoint cell) {
        const KtRect inside = cellInside(cell, cellSize);
        clickAt(inside.x + inside.w / 2, inside.y + inside.h / 2);
    };
    clickCell(first);
    awaitScreen("a change at the first cell clicked",
                [&](const Frame& f) { return changedAt(board, f, cellInside(first, cellSize)); });
    ASSERT_TRUE(input->key("5"));
    awaitScreen("5 chosen in the number panel", [&](const Frame& f) {
        return changedAt(board, f, KtRect(panelMarkX, panelMarkY + 5 * panelSlot, panelSlot - 4, panelSlot - 4));
    });
    clickCell(second);
    // The selection has moved on, so the first cell's change is its digit.
    const Frame placed = awaitScreen("digits in both cells clicked", [&](const Frame& f) {
        return !showsEmptyCell(f, first, cellSize) && changedAt(board, f, cellInside(second, cellSize));
    });
    for (KtPoint cell : empty) {
        if (!sameCell(cell, first) && !sameCell(cell, second)) {
            EXPECT_TRUE(showsEmptyCell(placed, cell, cellSize)) << "cell " << cell.x << "," << cell.y;
        }
    }

    // The close box during a game asks first; "No" goes on with the same
    // board, which takes clicks again.
    display->requestClose(window);
    awaitScreen("the exit question", [](const Frame& f) { return shows(f, "dialog_exit.png"); });
    clickAt(noButtonX + 20, dialogButtonY + 20);
    awaitScreen("the game going on", [&](const Frame& f) {
        return !shows(f, "dialog_exit.png") && !changedAt(placed, f, cellInside(first, cellSize)) &&
               !changedAt(placed, f, cellInside(second, cellSize));
    });
    clickCell(third);
    awaitScreen("a change at the cell clicked after the question",
                [&](const Frame& f) { return changedAt(placed, f, cellInside(third, cellSize)); });

    // "Main menu" leaves the game for the menu; closing there ends the
    // program with the difficulty stored.
    display->requestClose(window);
    awaitScreen("the exit question again", [](const Frame& f) { return shows(f, "dialog_exit.png"); });
    clickAt(mainMenuButtonX + 20, dialogButtonY + 20);
    awaitScreen("the menu again", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    closeFromMenu();
    EXPECT_EQ(storedDifficulty(), 2) << "Hard";
}

// Places of the settings dialog over the menu.
constexpr int settingsButtonX = 330, settingsButtonY = 552;
constexpr int fullScreenRowX = 198, fullScreenRowY = 268, windowRowY = 309;
constexpr int doneButtonX = 339, doneButtonY = 364;
// The dialog's title, where nothing else is drawn over its picture.
const KtRect settingsTitleArea(300, layout::settingsCard.y + 14, 200, 40);

bool showsSettings(const Frame& frame, int checkedRowY)
{
    return harness::pictureDistance(frame, "dialog_settings.png", settingsTitleArea.x, settingsTitleArea.y,
                                    settingsTitleArea) < showsPicture &&
           harness::pictureDistance(frame, "game_check.png", fullScreenRowX, checkedRowY) < showsPicture;
}

bool windowIs(const WindowFacts& facts, int x, int y, int width, int height)
{
    return facts.x == x && facts.y == y && facts.width == width && facts.height == height;
}

// The window value the game left beside the profile: width and height.
std::pair<int, int> storedWindowSize(const std::filesystem::path& file)
{
    const std::vector<uint8_t> record = fileBytes(file);
    EXPECT_EQ(record.size(), 12u);
    if (record.size() != 12u)
        return {-1, -1};
    EXPECT_EQ(record[0], 1) << "value version";
    return {record[4] | record[5] << 8 | record[6] << 16, record[8] | record[9] << 8 | record[10] << 16};
}

// The player drags the window to 1000 x 750: the picture fills it, scaled
// by 1.25, a click lands on the control drawn under the pointer, and the
// size is kept for the next start.
TEST_F(RealXServer, AResizedWindowScalesThePictureMapsClicksBackAndIsKept)
{
    // Room for the window to grow where it stands, but not for a window
    // of twice the size.
    startServer(1280, 1024);
    startGame();
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    display->resize(window, 1000, 750);
    ASSERT_TRUE(waitUntil(waitSeconds, [&] {
        const WindowFacts facts = display->facts(window);
        return facts.width == 1000 && facts.height == 750;
    }));
    awaitScreen("the menu at 1000 x 750", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });

    clickAt(hardRowX + 10, hardRowY + 10);
    awaitScreen("the check mark on Hard at 1000 x 750", [](const Frame& f) {
        return harness::pictureDistance(f, "game_check.png", hardRowX, hardRowY) < showsPicture;
    });
    clickAt(playButtonX + 20, playButtonY + 20);
    awaitScreen("the board at 1000 x 750", [](const Frame& f) {
        return shows(f, "game_background.png", KtRect(0, 0, boardLeft, boardTop));
    });
    saveScreenForReadme("window-1000x750.png");
    leaveTheGameAndClose();
    EXPECT_EQ(storedWindowSize(settingsFolder() / "UmbergridWindow"), std::make_pair(1000, 750));

    // The next start opens at the kept size, and offers the game left for
    // the menu; Not now leads to the menu.
    startGame();
    const WindowFacts facts = display->facts(window);
    EXPECT_EQ(facts.width, 1000);
    EXPECT_EQ(facts.height, 750);
    awaitScreen("the continue question at the next start",
                [](const Frame& f) { return shows(f, "dialog_continue_classic_hard.png"); });
    ASSERT_TRUE(input->key("Escape"));
    awaitScreen("the menu at the next start", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    closeFromMenu();
}

// A first start on a 2560 x 1440 desktop: twice the frame fits with room
// to spare, so the window opens at 1600 x 1200.
TEST_F(RealXServer, AFirstStartOnALargeDesktopOpensAtTwiceTheSize)
{
    startServer(2560, 1440);
    startGame();
    const WindowFacts facts = display->facts(window);
    EXPECT_EQ(facts.width, 1600);
    EXPECT_EQ(facts.height, 1200);
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    clickAt(playButtonX + 20, playButtonY + 20);
    awaitScreen("the board at 1600 x 1200", [](const Frame& f) {
        return shows(f, "game_background.png", KtRect(0, 0, boardLeft, boardTop));
    });
    saveScreenForReadme("window-1600x1200.png");
    leaveTheGameAndClose();
}

// With no window manager to grant full screen, Settings -> Full screen
// still makes the window cover the screen, with the picture scaled to it
// and clicks landing where they are drawn; Window brings the window back.
TEST_F(RealXServer, FullScreenWithoutAWindowManagerCoversTheScreenAndTakesClicks)
{
    startGame();
    const WindowFacts windowed = display->facts(window);
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    clickAt(settingsButtonX + 20, settingsButtonY + 20);
    awaitScreen("the settings", [](const Frame& f) { return showsSettings(f, windowRowY); });
    clickAt(fullScreenRowX + 5, fullScreenRowY + 5);
    ASSERT_TRUE(waitUntil(waitSeconds, [&] { return windowIs(display->facts(window), 0, 0, 1024, 768); }))
        << "the window does not cover the screen";
    awaitScreen("the settings over the whole screen", [](const Frame& f) { return showsSettings(f, fullScreenRowY); });
    clickAt(fullScreenRowX + 5, windowRowY + 5);
    ASSERT_TRUE(waitUntil(waitSeconds, [&] {
        return windowIs(display->facts(window), windowed.x, windowed.y, windowed.width, windowed.height);
    })) << "the window does not come back to its place";
    awaitScreen("the settings in the window again", [](const Frame& f) { return showsSettings(f, windowRowY); });
    clickAt(doneButtonX + 20, doneButtonY + 20);
    awaitScreen("the menu again", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    closeFromMenu();
    EXPECT_EQ(storedFullScreenOption(), 0);
}

// Without a window manager nothing holds the window to its smallest size
// but the game: a window made smaller is brought back to 400 x 300 in the
// side that is too small, and that size is kept for the next start.
TEST_F(RealXServer, WithoutAWindowManagerTheWindowKeepsItsSmallestSize)
{
    startGame();
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    EXPECT_EQ(display->facts(window).minWidth, 400);
    EXPECT_EQ(display->facts(window).minHeight, 300);
    struct Resize {
        int width, height, keptWidth, keptHeight;
    };
    for (const Resize& r : {Resize{300, 200, 400, 300}, Resize{500, 200, 500, 300}, Resize{200, 450, 400, 450},
                            Resize{640, 480, 640, 480}}) {
        display->resize(window, r.width, r.height);
        EXPECT_TRUE(waitUntil(waitSeconds, [&] {
            const WindowFacts facts = display->facts(window);
            return facts.width == r.keptWidth && facts.height == r.keptHeight;
        })) << "resized to " << r.width << " x " << r.height << ", the window is " << display->facts(window).width
            << " x " << display->facts(window).height;
    }
    display->resize(window, 300, 200);
    ASSERT_TRUE(waitUntil(waitSeconds, [&] { return display->facts(window).width == 400; }));
    awaitScreen("the menu at 400 x 300", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    closeFromMenu();
    EXPECT_EQ(storedWindowSize(settingsFolder() / "UmbergridWindow"), std::make_pair(400, 300));
}

// F11 twice puts the window back where the player had moved it, at its
// size, rather than in the middle of the screen.
TEST_F(RealXServer, LeavingFullScreenPutsTheWindowBackWhereItWas)
{
    startGame();
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    const WindowFacts before = display->facts(window);
    display->move(window, 1, 20);
    ASSERT_TRUE(waitUntil(waitSeconds, [&] { return windowIs(display->facts(window), 1, 20, before.width, before.height); }));
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(input->key("F11"));
        ASSERT_TRUE(waitUntil(waitSeconds, [&] { return windowIs(display->facts(window), 0, 0, 1024, 768); }))
            << "F11 does not cover the screen";
        ASSERT_TRUE(input->key("F11"));
        EXPECT_TRUE(waitUntil(waitSeconds, [&] {
            return windowIs(display->facts(window), 1, 20, before.width, before.height);
        })) << "the window is at +" << display->facts(window).x << "+" << display->facts(window).y << ", not +1+20";
    }
    awaitScreen("the menu in its window", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    closeFromMenu();
}

// Every file below the home folder with its bytes.
std::map<std::string, std::vector<uint8_t>> filesBelow(const std::filesystem::path& folder)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().string()] = fileBytes(entry.path());
    return files;
}

TEST_F(RealXServer, ASecondCopyTouchesNothingSaysSoAndTheFirstRunsOn)
{
    startGame();
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    const auto before = filesBelow(home);
    const auto times = [&] {
        std::vector<std::filesystem::file_time_type> all;
        for (const auto& file : before)
            all.push_back(std::filesystem::last_write_time(file.first));
        return all;
    };
    const auto timesBefore = times();
    const std::filesystem::path said = scratch / "second.log";
    EXPECT_TRUE(runToEnd({UMBERGRID_BINARY}, playerEnvironment(), said.string(), 10.0))
        << "the second copy did not exit with 0";
    const std::vector<uint8_t> output = fileBytes(said);
    EXPECT_EQ(std::string(output.begin(), output.end()), "umbergrid: already running\n");
    EXPECT_EQ(filesBelow(home), before) << "the second copy changed a file";
    EXPECT_EQ(times(), timesBefore);
    EXPECT_TRUE(game->running()) << "the first copy ended";
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    closeFromMenu();
}

TEST_F(RealXServer, SigtermDuringADialogEndsAtOnceWithTheProfileSavedAndTheGameKept)
{
    startGame();
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    clickAt(hardRowX + 10, hardRowY + 10);
    clickAt(playButtonX + 20, playButtonY + 20);
    awaitScreen("the board", [](const Frame& f) {
        return shows(f, "game_background.png", KtRect(0, 0, boardLeft, boardTop));
    });
    clickAt(20 + 30, 265 + 20); // pause
    awaitScreen("the pause", [](const Frame& f) { return shows(f, "dialog_pause.png", KtRect(150, 190, 500, 80)); });
    kill(game->id(), SIGTERM);
    EXPECT_TRUE(game->waitForExit(promptExitSeconds)) << "the game still runs " << promptExitSeconds
                                                         << " s after SIGTERM";
    EXPECT_TRUE(game->waitForExit(waitSeconds));
    EXPECT_EQ(game->describeExit(), "exited with 0");
    EXPECT_EQ(storedDifficulty(), 2) << "the profile was not saved";
    const std::vector<uint8_t> kept = fileBytes(home / ".local" / "state" / "umbergrid" / "saved-game");
    GameModel state;
    SavedGameInfo info;
    std::string reason;
    EXPECT_TRUE(readSavedGame(kept.data(), kept.size(), state, info, reason)) << "the game was not kept: " << reason;
    EXPECT_EQ(state.difficulty, Difficulty::Hard);
}

// Taken off the screen during a game (what minimising does) and put back
// a second later: the game comes back paused, and plays on from there.
TEST_F(RealXServer, AGameWhoseWindowWasAwayComesBackPaused)
{
    startGame();
    awaitScreen("menu", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    clickAt(playButtonX + 20, playButtonY + 20);
    awaitScreen("the board", [](const Frame& f) { return shows(f, "game_background.png", KtRect(0, 0, boardLeft, boardTop)); });

    ASSERT_TRUE(input->unmapWindow(window));
    EXPECT_FALSE(display->facts(window).viewable);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_FALSE(shows(screenshot(), "dialog_pause.png")) << "the pause is for the window's return";
    ASSERT_TRUE(input->mapWindow(window));
    awaitScreen("the pause", [](const Frame& f) { return shows(f, "dialog_pause.png"); });
    clickAt(noButtonX + 20, dialogButtonY + 20); // the pause's play button
    awaitScreen("the board again", [](const Frame& f) {
        return !shows(f, "dialog_pause.png") && shows(f, "game_background.png", KtRect(0, 0, boardLeft, boardTop));
    });

    display->requestClose(window);
    awaitScreen("the exit question", [](const Frame& f) { return shows(f, "dialog_exit.png"); });
    clickAt(mainMenuButtonX + 20, dialogButtonY + 20);
    awaitScreen("the menu again", [](const Frame& f) { return shows(f, "menu_background.png", menuTitleArea); });
    closeFromMenu();
}

// A copy of the program with no Resources anywhere it looks, started from
// the desktop: a message box of the desktop says so (the program waits for
// it) instead of a black window, and closing it ends the program with 1.
TEST_F(RealXServer, WithoutResourcesAMessageBoxSaysSoAndTheProgramEnds)
{
    const std::filesystem::path bin = scratch / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::copy_file(UMBERGRID_BINARY, bin / "umbergrid");
    ASSERT_FALSE(std::filesystem::exists("Resources")) << "the test's folder must hold no Resources";
    startProgram((bin / "umbergrid").string());
    unsigned long box = 0;
    ASSERT_TRUE(waitUntil(waitSeconds, [&] {
        box = display->windowNamed("Umbergrid");
        return box && display->facts(box).viewable;
    })) << "no message box appeared; the program " << game->describeExit();
    const WindowFacts facts = display->facts(box);
    const Frame shown = display->capture(facts.x, facts.y, facts.width, facts.height);
    ASSERT_FALSE(shown.empty());
    const auto ink = std::count_if(shown.begin(), shown.end(), [&](uint32_t pixel) { return pixel != shown[0]; });
    EXPECT_GT(ink, 100) << "an empty box";
    EXPECT_TRUE(game->running()) << "the program ended without waiting for the box";

    display->requestClose(box);
    EXPECT_TRUE(game->waitForExit(waitSeconds));
    EXPECT_EQ(game->describeExit(), "exited with 1");
    std::ifstream log(scratch / "game.log");
    const std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("umbergrid: no Resources folder (looked in "), std::string::npos) << said;
    EXPECT_NE(said.find((bin / "Resources").string()), std::string::npos) << said;
}

} // namespace
