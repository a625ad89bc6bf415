// The widgets' window, working folder and the logging screen below them.
#include "tests/widgets/widget_fixture.h"

#include "base/frame_requests.h"
#include "base/utilities.h"

#include <cstdlib>
#include <unistd.h>

void ScreenBelow::onFrame()
{
    // Asking for a frame due now at every frame keeps the loop from waiting for a widget's
    // request.
    if (steadyFrames)
        requestFrameWorkAt(getSeconds());
    // Counted before the script runs, so the first frame passes 0 and a loop nested in the script
    // goes on with the next number.
    int frame = frames++;
    if (script)
        script(frame);
}

void ScreenBelow::log(const char* what, int x, int y, int button)
{
    std::string entry = std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
    // Moves leave the button at -1 and log as "move 185 311"; button 0 is still written.
    if (button >= 0)
        entry += " " + std::to_string(button);
    inputs.push_back(entry);
}

void WidgetTest::SetUp()
{
    const char* resources = std::getenv("UMBERGRID_RESOURCES");
    // A failure here leaves SetUp with the screen still null, which the delete in TearDown
    // accepts.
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
    // A script may hold references to the test's locals, so it must not outlive the loop.
    screen->script = nullptr;
}

void postKey(int virtualKey, bool extended)
{
    platformPostMessage(keyDownMessage(virtualKey, extended));
    // Without the release the key would count as held and could repeat.
    platformPostMessage(keyUpMessage(virtualKey, extended));
}
