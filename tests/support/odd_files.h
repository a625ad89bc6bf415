// What may stand at a path where the game expects a regular file (a FIFO, a
// socket, a folder, a link to a device), and a way to call a reader of it
// that would hang without failing the whole test run: the call runs in a
// child process that is killed when it takes too long.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

struct OddFile {
    const char* what;
    bool (*make)(const std::string& path); // false when it cannot be made here
    const char* reason;                    // what a reader says of it
};

extern const OddFile oddFiles[];
extern const std::size_t oddFileCount;

// The call's result (0-255) from a child process, or -1 when it has not
// returned within the seconds (it is then killed) or died.
int resultWithin(int seconds, const std::function<int()>& call);
