// Telling the player which media file could not be loaded and why: one line
// on the standard error stream per file name for the whole run, such as
//   umbergrid: cannot load "menu_background.png": file is cut short
// The game goes on without the file either way.
#pragma once

#include <string>

// Writes the line unless this file name was reported before.
void reportLoadFailure(const char* fileName, const std::string& reason);

// Why a file could not be opened or read, from the errno value that said so:
// "file is missing" or "cannot read the file (...)".
std::string fileAccessProblem(int errorNumber);

constexpr const char* fileCutShort = "file is cut short";

// For tests: every file name may be reported again.
void forgetReportedLoadFailures();
