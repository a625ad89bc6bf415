// Running a built program as a user runs it from a command line: its
// standard input from a file, its output and errors caught, its exit status
// read back. Works through the system's command processor on Linux and on
// Windows alike.
#pragma once

#include <filesystem>
#include <string>

struct ProgramRun {
    int status = -1; // -1 when the program did not end by itself
    std::string out;
    std::string err;
};

// Runs PROGRAM with ARGUMENTS (plain words separated by spaces) and INPUT on
// its standard input; the files of the run are kept in FOLDER.
ProgramRun runProgram(const std::filesystem::path& program, const std::string& arguments,
                      const std::filesystem::path& folder, const std::string& input = "");
