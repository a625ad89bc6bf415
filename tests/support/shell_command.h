// What differs between the command processors of the systems the tests run
// on: how a path is quoted, how a whole command line is passed and how the
// status std::system returns gives the exit status.
#pragma once

#include <string>

// The path quoted as one word of a command line.
std::string quotedPath(const std::string& path);

// The command line as std::system must be given it.
std::string systemCommand(const std::string& commandLine);

// The program's exit status from what std::system returned; -1 when it did
// not end by itself.
int exitStatusOf(int systemResult);
