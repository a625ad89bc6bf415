// Files named by UTF-8 paths, whatever the system's own encoding of names:
// opening, removing and renaming. Failures leave the reason in errno.
#pragma once

#include <cstdio>
#include <string>

// The path of a file (or folder) named name inside folder, with the
// system's separator.
std::string pathInFolder(const std::string& folder, const std::string& name);

// std::fopen for a UTF-8 path; null (errno set) on failure.
std::FILE* openFile(const std::string& path, const char* mode);
// Removes the file; false with errno set (ENOENT when there was none).
bool removeFile(const std::string& path);
// Renames the file, replacing what stands at the new name; false with
// errno set.
bool renameFile(const std::string& from, const std::string& to);
