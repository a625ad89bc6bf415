// The in-process game runner: a frame observer drives the script, and the
// platform's message queue carries the injected input.
#include "tests/support/game_harness.h"

#include "app/display.h"
#include "app/kt_events.h"
#include "app/program.h"
#include "app/sudoku.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace harness {

namespace {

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
    if (run->frame >= run->maxFrames)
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

void playGame(const FrameScript& script, unsigned seed, int maxFrames)
{
    std::error_code error;
    std::filesystem::path startFolder = std::filesystem::current_path(error);
    std::filesystem::current_path(buildFolder(), error);
    enterResourcesFolder(std::string());
    std::srand(seed);

    RunningScript running{&script, maxFrames, 0};
    setFrameObserver(onFrame, &running);
    run();
    setFrameObserver(nullptr, nullptr);
    std::filesystem::current_path(startFolder, error);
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

void closeWindow()
{
    post(message(PlatformMessageType::Close));
}

} // namespace harness
