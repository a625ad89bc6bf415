// A new, empty folder no other test process has, made under a given parent:
// the tests' scratch and state folders on every system.
#pragma once

#include <filesystem>
#include <string>

// Makes PARENT/STEM-<random digits>; an empty path when none could be made.
std::filesystem::path makeUniqueFolder(const std::filesystem::path& parent, const std::string& stem);
