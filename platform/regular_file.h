// Opening and reading a file the game reads from its state or settings folder: without
// blocking (a FIFO or a device at its place would hold an ordinary open
// forever) and only when it is a regular file, so that whatever stands at
// the path is refused with a reason instead of hanging or misleading the
// reader.
#pragma once

#include <cstddef>
#include <string>

enum class RegularFileOpen {
    Opened,     // fd is open for reading, in blocking mode
    Missing,    // there is nothing at the path
    NotAFile,   // something other than a regular file is there; reason says what
    Failed,     // it could not be opened; reason says why
};

RegularFileOpen openRegularFile(const std::string& path, int& fd, std::string& reason);

void closeRegularFile(int fd);

// Reads up to size bytes, fewer only at the end of the file; false with
// errno set on a read error. got holds what was read either way.
bool readAtMost(int fd, void* buffer, std::size_t size, std::size_t& got);
