// Every action is one xdotool run; --sync makes a move wait until the
// pointer is there.
#include "tests/blackbox/xdotool_input.h"

#include "tests/blackbox/child_process.h"

XdotoolInput::XdotoolInput(const std::string& display, const std::string& logFile)
    : environment(environmentWith({"DISPLAY"}, {"DISPLAY=" + display})), log(logFile)
{
}

bool XdotoolInput::moveTo(int x, int y)
{
    return run({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)});
}

bool XdotoolInput::click(int x, int y, int button)
{
    // The move and the click share one run, so the button is pressed only after the synchronised
    // move has finished.
    return run({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click",
                std::to_string(button)});
}

bool XdotoolInput::key(const std::string& name)
{
    // No window is named, so the key goes through XTEST to whichever window has the focus.
    return run({"xdotool", "key", name});
}

bool XdotoolInput::unmapWindow(unsigned long window)
{
    return run({"xdotool", "windowunmap", "--sync", std::to_string(window)});
}

bool XdotoolInput::mapWindow(unsigned long window)
{
    return run({"xdotool", "windowmap", "--sync", std::to_string(window)});
}

bool XdotoolInput::run(const std::vector<std::string>& arguments)
{
    // Every action ends here, and what runToEnd returns is its answer. The arguments stay separate
    // strings, the program's name first.
    return runToEnd(arguments, environment, log, 10);
}
