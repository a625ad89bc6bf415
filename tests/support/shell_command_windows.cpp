// Command lines for the command processor of Windows (cmd.exe).
#include "tests/support/shell_command.h"

std::string quotedPath(const std::string& path)
{
    return "\"" + path + "\"";
}

// cmd /c takes away the first and the last quote of a line that starts with
// one, so the whole line is quoted once more.
std::string systemCommand(const std::string& commandLine)
{
    return "\"" + commandLine + "\"";
}

int exitStatusOf(int systemResult)
{
    return systemResult;
}
