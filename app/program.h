// Program start: find the Resources folder, seed the random generator and
// run the application object.
#pragma once

#include <string>

// Makes "Resources" under the current directory the current directory, or,
// where there is none, the Resources folder beside the executable at
// programFolder, or, for an installed game, share/games/umbergrid beside
// the executable's folder (games/../share/games/umbergrid, as a package
// installs it), or share/umbergrid there (bin/../share/umbergrid). Answers
// whether any could be entered.
bool enterResourcesFolder(const std::string& programFolder);

// Builds the application object, whose constructor runs the game to its
// end, and destroys it.
void run();

// The whole program: a second copy for the same player only says so, asks
// the running one forward and returns 0; otherwise the end signals are
// caught, the folder entered (saying so on the standard error stream when
// there is none), the seed set and the game run. Returns the exit code.
int runProgram(const std::string& programFolder);
