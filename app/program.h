// Program start: find the Resources folder, seed the random generator and
// run the application object; without Resources, say so and end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Where the game looks for its Resources, in order: "Resources" under the
// current directory, the Resources folder beside the executable at
// programFolder, share/games/umbergrid beside the executable's folder
// (games/../share/games/umbergrid, as a package installs it), and
// share/umbergrid there (bin/../share/umbergrid); only the first without a
// program folder.
std::vector<std::filesystem::path> resourcesFolders(const std::string& programFolder);

// Makes the first of those folders that exists the current directory;
// answers whether any could be entered.
bool enterResourcesFolder(const std::string& programFolder);

// Builds the application object, whose constructor runs the game to its
// end, and destroys it. Answers whether the game could show its window.
bool run();

// The whole program: a second copy for the same player only says so, asks
// the running one forward and returns 0; otherwise the end signals are
// caught, the folder entered, the seed set and the game run. Returns the
// exit code: 1 when there is no Resources folder, which is said on the
// standard error stream and in a message box naming the folders searched,
// and 1 when no window could be shown, which the platform says why.
int runProgram(const std::string& programFolder);
