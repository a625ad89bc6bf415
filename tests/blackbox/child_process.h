// Starting another program as its own process, with an environment of its
// own and its output kept in a file, and waiting for it with a deadline.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

class ChildProcess {
public:
    // Starts the program (looked up on PATH when it has no slash) with the
    // arguments and exactly this environment ("NAME=value" entries); its
    // standard output and error go to outputFile (appended), its standard
    // input is /dev/null; each further descriptor given is opened for
    // writing on its file. started() tells whether that worked.
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 const std::string& outputFile, const std::vector<std::pair<int, std::string>>& moreOutputs = {});
    // Ends a process still running (SIGKILL) and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid > 0; }
    pid_t id() const { return pid; }
    // Waits up to the given seconds for the process to end; true when it
    // has (then exitStatus() holds its wait status).
    bool waitForExit(double seconds);
    bool running();
    int exitStatus() const { return status; }
    // "exited with 0", "killed by signal 11", ...
    std::string describeExit() const;

private:
    pid_t pid = -1;
    bool reaped = false;
    int status = 0;
};

// The environment of this process without the named variables, with the
// given "NAME=value" entries added.
std::vector<std::string> environmentWith(const std::vector<std::string>& removed,
                                         const std::vector<std::string>& added);

// Whether a program of that name is on PATH.
bool programOnPath(const char* name);

// Runs a program to its end (at most the given seconds); true when it exited
// with status 0.
bool runToEnd(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
              const std::string& outputFile, double seconds);
