// The settings folder from the environment and the password database.
#include "platform/settings_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

const char* passwordDatabaseHome()
{
    // The entry lives in static storage that a later getpwuid call may overwrite, so the returned
    // pointer has to be used or copied before then.
    const struct passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : nullptr;
}

// Never null, since the setter puts the default back for null; settingsFolder calls it without a
// check.
PasswordHomeLookup passwordHomeLookup = passwordDatabaseHome;

} // namespace

std::string settingsFolderFrom(const char* configHome, const char* home, const char* passwordHome)
{
    // An empty or relative value falls through to the next source: "cfg" with home "/home/u" gives
    // "/home/u/.config".
    if (configHome && configHome[0] == '/')
        return configHome;
    if (home && home[0] == '/')
        return std::string(home) + "/.config";
    if (passwordHome && passwordHome[0] == '/')
        return std::string(passwordHome) + "/.config";
    return std::string();
}

std::string settingsFolder()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // The password database is asked only when the environment names no home.
    const bool named = (configHome && configHome[0] == '/') || (home && home[0] == '/');
    return settingsFolderFrom(configHome, home, named ? nullptr : passwordHomeLookup());
}

void setPasswordHomeLookup(PasswordHomeLookup lookup)
{
    passwordHomeLookup = lookup ? lookup : passwordDatabaseHome;
}
