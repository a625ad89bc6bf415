// Resource files broken on purpose, the ways a player's copy of the game can
// be: missing, cut short, overwritten with garbage, or unreadable.
#pragma once

#include <string>
#include <vector>

enum class Breakage {
    Missing,    // not there at all
    CutShort,   // its first half only
    Garbage,    // as many bytes as before, random ones
    Unreadable, // a folder of the same name stands in its place
};

constexpr Breakage allBreakages[] = {Breakage::Missing, Breakage::CutShort, Breakage::Garbage,
                                     Breakage::Unreadable};

const char* breakageName(Breakage how);

// Puts the broken form of a file whose good bytes are given at path (which
// must not exist yet). Garbage is the same for the same path and size.
void writeBrokenFile(const std::string& path, const std::vector<unsigned char>& good, Breakage how);

// A folder of its own below the system's temporary folder, removed with its
// contents when the object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& stem);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return folder; }

private:
    std::string folder;
};

// The file's bytes (empty when it cannot be read).
std::vector<unsigned char> fileBytes(const std::string& path);
// The names of the files in a folder, sorted.
std::vector<std::string> fileNames(const std::string& folder);
