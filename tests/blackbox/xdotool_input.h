// Real input for a program under a private X server: pointer moves, clicks
// and key presses sent with xdotool (through the XTEST extension, so the
// server delivers them as it does a player's), and a window taken off the
// screen and put back.
#pragma once

#include <string>
#include <vector>

class XdotoolInput {
public:
    // Input for the display (":N"); xdotool's output goes to logFile.
    XdotoolInput(const std::string& display, const std::string& logFile);

    // Each answers whether xdotool did it. Coordinates are the screen's.
    bool moveTo(int x, int y);
    // Moves there, then presses and releases the button (1 left, 3 right).
    bool click(int x, int y, int button = 1);
    // A key by its X keysym name ("5", "Escape"), pressed and released
    // where the keyboard focus is.
    bool key(const std::string& name);
    // Takes the window off the screen (as a minimised or hidden window is)
    // and puts it back, without a window manager.
    bool unmapWindow(unsigned long window);
    bool mapWindow(unsigned long window);

private:
    bool run(const std::vector<std::string>& arguments);

    std::vector<std::string> environment;
    std::string log;
};
