// The widgets' window, working folder and the logging screen below them.
#include "tests/widgets/widget_fixture.h"

#include <cstdlib>
#include <unistd.h>

void ScreenBelow::onFrame()
{
    int frame = frames++;
    if (script)
        script(frame);
}

void ScreenBelow::log(const char* what, int x, int y, int button)
{
    std::string entry = std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
    if (button >= 0)
        entry += " " + std::to_string(button);
    inputs.push_back(entry);
}

void WidgetTest::SetUp()
{
    const char* resources = std::getenv("UMBERGRID_RESOURCES");
    ASSERT_TRUE(resources && chdir(resources) == 0) << "the build's Resources folder is needed";
    createWindow(KtString("Umbergrid"), 800, 600, 32, 15);
    ASSERT_TRUE(platformHasGlContext()) << "no GL context under the offscreen driver";
    displayState.lastFrameTime = 0.0f;
    screen = new ScreenBelow;
}

void WidgetTest::TearDown()
{
    delete screen;
    screen = nullptr;
    destroyWindow();
}

void WidgetTest::runGame(std::function<void(int frame)> script)
{
    screen->script = std::move(script);
    runLoop();
    screen->script = nullptr;
}

PlatformMessage keyDownMessage(int virtualKey, bool extended)
{
    PlatformMessage m;
    m.type = PlatformMessageType::KeyDown;
    m.virtualKey = virtualKey;
    m.extended = extended;
    return m;
}

PlatformMessage keyUpMessage(int virtualKey, bool extended)
{
    PlatformMessage m = keyDownMessage(virtualKey, extended);
    m.type = PlatformMessageType::KeyUp;
    return m;
}

PlatformMessage charMessage(int ch)
{
    PlatformMessage m;
    m.type = PlatformMessageType::Char;
    m.character = ch;
    return m;
}

PlatformMessage mouseMessage(PlatformMessageType type, int x, int y, int button)
{
    PlatformMessage m;
    m.type = type;
    m.x = x;
    m.y = y;
    m.button = button;
    return m;
}

PlatformMessage closeMessage()
{
    PlatformMessage m;
    m.type = PlatformMessageType::Close;
    return m;
}

void postKey(int virtualKey, bool extended)
{
    platformPostMessage(keyDownMessage(virtualKey, extended));
    platformPostMessage(keyUpMessage(virtualKey, extended));
}
