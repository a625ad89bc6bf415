// Where the settings store keeps its files on POSIX systems: below
// $XDG_CONFIG_HOME, else ~/.config, where ~ is $HOME or, when that is
// unset, the user's home in the password database.
#pragma once

#include <string>

// The folder the values live in: configHome when it is an absolute path,
// else home's ".config", else passwordHome's; empty when none is absolute.
std::string settingsFolderFrom(const char* configHome, const char* home, const char* passwordHome);
// The same from $XDG_CONFIG_HOME, $HOME and the password database, which is
// asked only when neither variable names a folder.
std::string settingsFolder();

// For tests: answers the password database's home folder in place of asking
// it (null answers none); a null lookup puts the database back.
using PasswordHomeLookup = const char* (*)();
void setPasswordHomeLookup(PasswordHomeLookup lookup);
