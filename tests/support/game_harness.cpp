// The in-process game runner: a frame observer drives the script, and the
// platform's message queue carries the injected input.
#include "tests/support/game_harness.h"
#include "tests/support/process_environment.h"

#include "display/display.h"
#include "base/frame_requests.h"
#include "base/kt_events.h"
#include "base/latin1_text.h"
#include "app/program.h"
#include "app/start_options.h"
#include "app/sudoku.h"
#include "base/utilities.h"
#include "media/kt_sound.h"
#include "platform/state_files.h"
#include "play/saved_game.h"
#include "tests/support/frame_capture.h"
#include "tests/support/x_window_capture.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>
#include <typeinfo>

namespace harness {

namespace {

// Frames of close messages before a run that will not close is ended.
constexpr int closeGraceFrames = 30;
// Stale frames reported in detail per run; the rest are only counted.
constexpr int staleFramesReported = 3;

bool checkingStaleFrames = true;
bool framesSteady = true;
int lastRunAreaFramesChecked = 0;
bool keepingSavedGame = false; // the next run finds the kept game
bool usingPuzzleStock = false; // the runs keep the stock of ready puzzles

struct RunningScript {
    const FrameScript* script;
    int maxFrames;
    int frame;
    std::vector<uint8_t> presented; // the last frame presented, as read back
    std::vector<uint8_t> skipped;   // the frame being checked
    std::vector<uint8_t> whole;     // the whole picture an area frame must equal
    int staleFrames;
    int areaFramesChecked;
};

const char* stateName(uint32_t state)
{
    switch (state) {
    case StateSplash: return "splash";
    case StateMenu: return "menu";
    case StateLoading: return "loading";
    case StatePlaying: return "playing";
    default: return "no state";
    }
}

// The screen as a reader of a failure knows it: the application's state
// and the class of the top layer.
std::string screenName(const Sudoku* game)
{
    std::ostringstream name;
    name << "state " << (game ? stateName(game->state) : "(no game)");
    if (KtEvents* top = topLayer()) {
        const char* mangled = typeid(*top).name();
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
        name << ", top layer " << (status == 0 && readable ? readable.get() : mangled);
    }
    return name.str();
}

std::string testName()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : "run";
}

// The first pixel whose colour differs, or -1. Alpha is not compared: the
// screen shows colour only, and the back buffer's alpha depends on what was
// drawn under each picture.
int firstDifferentPixel(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0)
        return -1;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2])
            return static_cast<int>(i / 4);
    return -1;
}

// What a stale frame is, for the report: a skipped frame that differs from
// the one presented, or an area frame that differs from the whole picture.
struct StaleKind {
    const char* checked;   // the frame found wrong
    const char* against;   // what it should have equalled
    const char* savedAs;   // the saved name of the wrong one
};
const StaleKind skippedFrame{"the skipped frame", "the last one presented", "skipped"};
const StaleKind areaFrame{"the window after a frame presented in an area", "the whole frame of that moment",
                          "area"};

void reportStaleFrame(RunningScript& run, const Sudoku* game, int pixel, const std::vector<uint8_t>& expected,
                      const std::vector<uint8_t>& wrong, const StaleKind& kind)
{
    if (++run.staleFrames > staleFramesReported)
        return;
    int x = pixel % frameWidth;
    int y = frameHeight - 1 - pixel / frameWidth;
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error) / "umbergrid-stale-frames";
    std::filesystem::create_directories(folder, error);
    std::string stem = (folder / (testName() + "-frame-" + std::to_string(run.frame))).string();
    saveRawFramePng(stem + "-expected.png", expected);
    saveRawFramePng(stem + "-" + kind.savedAs + ".png", wrong);
    ADD_FAILURE() << "stale frame " << run.frame << " (" << screenName(game) << "): " << kind.checked
                  << " differs from " << kind.against << ", first at (" << x << ", " << y
                  << "); both are saved as " << stem << "-*.png";
}

// Compares the frame read with what it should equal.
void checkFrame(RunningScript& run, const Sudoku* game, const std::vector<uint8_t>& into,
                const std::vector<uint8_t>& expected, const StaleKind& kind)
{
    int pixel = firstDifferentPixel(into, expected);
    if (pixel >= 0)
        reportStaleFrame(run, game, pixel, expected, into, kind);
}

void onFrame(void* context, FrameEvent event)
{
    auto* run = static_cast<RunningScript*>(context);
    Sudoku* game = dynamic_cast<Sudoku*>(bottomLayer());
    if (event == FrameEvent::WholeForChecking) {
        readRawFrame(run->whole);
        return; // the area frame of this moment follows
    }
    if (checkingStaleFrames) {
        if (event == FrameEvent::Skipped) {
            readRawFrame(run->skipped);
            checkFrame(*run, game, run->skipped, run->presented, skippedFrame);
        } else if (event == FrameEvent::DrawnInArea && !run->whole.empty()) {
            // Presented by now: what the window shows must be the whole
            // picture. Without X to ask, the drawable has one buffer (the
            // offscreen driver's), which is what it shows.
            if (!readXWindowFrame(run->presented))
                readRawFrame(run->presented);
            checkFrame(*run, game, run->presented, run->whole, areaFrame);
            run->whole.clear();
            ++run->areaFramesChecked;
        } else {
            readRawFrame(run->presented);
        }
    }
    if (framesSteady)
        requestFrameWorkAt(getSeconds()); // the next frame at the loop's pace
    if (event == FrameEvent::Redrawn)
        return; // not a frame of the loop: no script
    if (game)
        (*run->script)(*game, run->frame);
    if (run->frame >= run->maxFrames + closeGraceFrames)
        displayState.loopDepth = 0; // every loop ends at its next check
    else if (run->frame >= run->maxFrames)
        closeWindow();
    ++run->frame;
}

// The build folder, where the program finds its Resources.
std::filesystem::path buildFolder()
{
    const char* resources = std::getenv("UMBERGRID_RESOURCES");
    if (!resources)
        return std::filesystem::current_path();
    return std::filesystem::path(resources).parent_path();
}

PlatformMessage message(PlatformMessageType type)
{
    PlatformMessage m;
    m.type = type;
    return m;
}

} // namespace

bool playGame(const FrameScript& script, unsigned seed, int maxFrames)
{
    std::error_code error;
    std::filesystem::path startFolder = std::filesystem::current_path(error);
    std::filesystem::current_path(buildFolder(), error);
    enterResourcesFolder(std::string());
    seedRandom(seed);

    // What an earlier run in this process may have left behind.
    if (!keepingSavedGame)
        removeStateFile(savedGameFileName);
    keepingSavedGame = false;
    startOptions.puzzleStock = usingPuzzleStock;
    splashStart = 0.0f;
    displayState.lastFrameTime = 0.0f;
    framesSteady = true;
    enableSound();

    RunningScript running{&script, maxFrames, 0, {}, {}, {}, 0, 0};
    setFrameObserver(onFrame, &running);
    setDrawSkippedFrames(checkingStaleFrames);
    run();
    setDrawSkippedFrames(false);
    setFrameObserver(nullptr, nullptr);
    lastRunAreaFramesChecked = running.areaFramesChecked;
    std::filesystem::current_path(startFolder, error);
    if (running.staleFrames > staleFramesReported)
        ADD_FAILURE() << running.staleFrames << " stale frames in all";
    return running.frame <= maxFrames;
}

void usePuzzleStock(bool use)
{
    usingPuzzleStock = use;
}

void keepSavedGameForNextRun()
{
    keepingSavedGame = true;
}

void checkStaleFrames(bool check)
{
    checkingStaleFrames = check;
}

void gameChanged()
{
    markPictureChanged();
}

int areaFramesChecked()
{
    return lastRunAreaFramesChecked;
}

long framesDrawn()
{
    return displayState.framesDrawn;
}

void useOwnSettingsFolder(const std::string& name)
{
    static const std::string base = [] {
        const char* folder = std::getenv("XDG_CONFIG_HOME");
        return std::string(folder ? folder : "");
    }();
    std::string own = base + "/" + name;
    std::error_code error;
    std::filesystem::remove_all(own, error);
    setEnvironmentVariable("XDG_CONFIG_HOME", own.c_str(), true);
}

void post(const PlatformMessage& m)
{
    platformPostMessage(m);
}

void click(int x, int y, int button)
{
    PlatformMessage m = message(PlatformMessageType::MouseMove);
    m.x = x;
    m.y = y;
    post(m);
    m.button = button;
    m.type = PlatformMessageType::MouseDown;
    post(m);
    m.type = PlatformMessageType::MouseUp;
    post(m);
}

void moveMouse(int x, int y)
{
    PlatformMessage m = message(PlatformMessageType::MouseMove);
    m.x = x;
    m.y = y;
    post(m);
}

void pressKey(int virtualKey, bool extended)
{
    PlatformMessage m = message(PlatformMessageType::KeyDown);
    m.virtualKey = virtualKey;
    m.extended = extended;
    post(m);
    m.type = PlatformMessageType::KeyUp;
    post(m);
}

void typeText(const char* text)
{
    PlatformMessage m = message(PlatformMessageType::Char);
    const char* const end = text + std::strlen(text);
    for (const char* p = text; p < end;) {
        m.character = static_cast<int>(nextUtf8Character(p, end));
        post(m);
    }
}

void closeWindow()
{
    framesSteady = true; // a question on closing must be seen to be answered
    post(message(PlatformMessageType::Close));
}

void keepFramesSteady(bool steady)
{
    framesSteady = steady;
    if (steady)
        requestFrameWorkAt(getSeconds());
}

} // namespace harness
