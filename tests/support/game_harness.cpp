// The in-process game runner: a frame observer drives the script, and the
// platform's message queue carries the injected input.
#include "tests/support/game_harness.h"

#include "app/display.h"
#include "app/kt_events.h"
#include "app/program.h"
#include "app/sudoku.h"
#include "app/utilities.h"
#include "media/kt_sound.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace harness {

namespace {

// Frames of close messages before a run that will not close is ended.
constexpr int closeGraceFrames = 30;

struct RunningScript {
    const FrameScript* script;
    int maxFrames;
    int frame;
};

void onFrame(void* context)
{
    auto* run = static_cast<RunningScript*>(context);
    Sudoku* game = dynamic_cast<Sudoku*>(bottomLayer());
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
    splashStart = 0.0f;
    displayState.lastFrameTime = 0.0f;
    enableSound();

    RunningScript running{&script, maxFrames, 0};
    setFrameObserver(onFrame, &running);
    run();
    setFrameObserver(nullptr, nullptr);
    std::filesystem::current_path(startFolder, error);
    return running.frame <= maxFrames;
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
    setenv("XDG_CONFIG_HOME", own.c_str(), 1);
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
    for (const char* c = text; *c; ++c) {
        m.character = static_cast<unsigned char>(*c);
        post(m);
    }
}

void closeWindow()
{
    post(message(PlatformMessageType::Close));
}

} // namespace harness
