// Command lines for the POSIX shell.
#include "tests/support/shell_command.h"

#include <sys/wait.h>

std::string quotedPath(const std::string& path)
{
    return "'" + path + "'";
}

std::string systemCommand(const std::string& commandLine)
{
    return commandLine;
}

int exitStatusOf(int systemResult)
{
    // std::system returns a wait status here, not the exit code: on Linux exit 3 arrives as 768.
    return systemResult != -1 && WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
}
