// Where the state and data folders are on POSIX systems:
// $XDG_STATE_HOME/umbergrid, else ~/.local/state/umbergrid, and
// $XDG_DATA_HOME/umbergrid, else ~/.local/share/umbergrid.
#include "platform/state_files.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

// $HOME, else the user's home in the password database, as the settings
// store finds it.
const char* homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    const struct passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir && entry->pw_dir[0] == '/' ? entry->pw_dir : nullptr;
}

// The folder named by the variable when it is absolute, else the one below
// the home folder.
std::string gameFolder(const char* variable, const char* belowHome)
{
    const char* base = std::getenv(variable);
    if (base && base[0] == '/')
        return std::string(base) + "/umbergrid";
    const char* home = homeFolder();
    return home ? std::string(home) + belowHome : std::string();
}

} // namespace

std::string stateFolder()
{
    return gameFolder("XDG_STATE_HOME", "/.local/state/umbergrid");
}

std::string dataFolder()
{
    return gameFolder("XDG_DATA_HOME", "/.local/share/umbergrid");
}
