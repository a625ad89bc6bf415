// Storage that refuses writes while the object lives, even when the tests
// run as root: a read-only folder (its write permissions taken away, and so
// are the process's capabilities to override file permissions) and a full
// disk (the file-size limit, which holds for root as well).
#pragma once

#include <sys/resource.h>

#include <string>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::string& folder);
    // Gives the permissions and the capabilities back.
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::string folder;
    bool capabilitiesDropped = false;
};

// No file can grow past the given size: a write beyond it fails with EFBIG
// (the signal it would raise is ignored meanwhile).
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesLeft);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    struct rlimit saved;
    void (*savedHandler)(int);
};
