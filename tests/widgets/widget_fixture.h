// The window the widgets live in, with the game's Resources as the working
// folder, and a screen below the widgets that logs the input reaching it and
// runs a script at every frame, nested loops included.
#pragma once

#include "display/display.h"
#include "base/kt_events.h"
#include "platform/platform.h"
#include "tests/support/platform_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class ScreenBelow : public KtEvents {
public:
    std::function<void(int frame)> script;
    int frames = 0;
    // Whether the screen asks for every frame at the loop's pace; without,
    // frames come only as the widgets above ask for them.
    bool steadyFrames = true;
    // Commands, presses, releases, characters and moves, as "down 10 20 1".
    std::vector<std::string> inputs;
    int draws = 0;

    void onFrame() override;
    void onDraw() override { ++draws; }
    void onCommand(int id) override { log("command " + std::to_string(id)); }
    void onChar(int ch) override { log("char " + std::to_string(ch)); }
    void onKeyDown(int code) override { log("key " + std::to_string(code)); }
    void onMouseDown(int x, int y, int button) override { log("down", x, y, button); }
    void onMouseUp(int x, int y, int button) override { log("up", x, y, button); }
    void onMouseMove(int x, int y) override { log("move", x, y); }

private:
    void log(const std::string& entry) { inputs.push_back(entry); }
    void log(const char* what, int x, int y, int button = -1);
};

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the main loop with the script at every frame until it ends.
    void runGame(std::function<void(int frame)> script);

    ScreenBelow* screen = nullptr;
};

// A key pressed and released.
void postKey(int virtualKey, bool extended = false);
