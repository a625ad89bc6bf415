// Where the state folder is on POSIX systems: $XDG_STATE_HOME/umbergrid,
// else ~/.local/state/umbergrid.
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

} // namespace

std::string stateFolder()
{
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    if (stateHome && stateHome[0] == '/')
        return std::string(stateHome) + "/umbergrid";
    const char* home = homeFolder();
    return home ? std::string(home) + "/.local/state/umbergrid" : std::string();
}
