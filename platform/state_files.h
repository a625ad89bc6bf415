// The files the game keeps between runs that are not settings (the game in
// progress, the lock of the running copy): one folder of the player's state,
// $XDG_STATE_HOME/umbergrid, or ~/.local/state/umbergrid without it; on
// Windows %LOCALAPPDATA%\Umbergrid. Paths are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The state folder; empty when neither $XDG_STATE_HOME nor the home folder
// ($HOME, else the password database's) is an absolute path (on Windows:
// when neither %LOCALAPPDATA% nor the known folder it names is).
std::string stateFolder();
// The data folder; empty as the state folder is, with $XDG_DATA_HOME in
// place of $XDG_STATE_HOME.
std::string dataFolder();

// Which folder a file belongs to.
enum class GameFolder { State, Data };
// A file of that folder by name; empty without a state folder.
std::string stateFilePath(const char* name, GameFolder folder = GameFolder::State);

enum class StateFileRead {
    Missing, // there is no such file (or no state folder)
    Read,    // bytes hold the whole file
    TooLong, // the file holds more than the capacity; nothing more was read
    NotAFile, // a folder, a FIFO, a device...: not opened for reading; reason says what
    Failed,  // it exists but could not be read; reason says why
};

// Reads at most capacity bytes, plus one to tell a file that is too long.
// Never blocks on what stands at the path: only a regular file is read.
StateFileRead readStateFile(const char* name, std::size_t capacity, std::vector<unsigned char>& bytes,
                            std::string& reason, GameFolder folder = GameFolder::State);

// Replaces the file atomically, creating the folder as needed. On failure
// the file keeps what it held and the reason goes to the standard error
// stream in one line (unless told not to report it) and, when asked, into
// reason.
bool writeStateFile(const char* name, const void* data, std::size_t size, bool reportFailure = true,
                    std::string* reason = nullptr, GameFolder folder = GameFolder::State);

// Removes the file; a missing file counts as removed.
bool removeStateFile(const char* name, GameFolder folder = GameFolder::State);

// At the first of a run of failing saves, the file as saved before is
// renamed to the same name with ".older" added (a rename needs no room on a
// full disk), so that a later start can tell it is older than the game; a
// save that succeeds removes it again.
bool markStateFileOlder(const char* name);
bool removeOlderStateFile(const char* name);
// Puts an older file back under its name when the name holds none; true
// when it did.
bool takeBackOlderStateFile(const char* name);

// Renames the file to the same name with ".bad" added, replacing an older
// one, so that it is out of the way yet nothing of it is lost.
bool setStateFileAside(const char* name, GameFolder folder = GameFolder::State);
