// For the fuzz targets whose reader takes a file name: the input bytes as a
// file held in memory, reached by a path that fopen accepts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Replaces the file's contents with the bytes and answers its path. The same
// file serves every input of the run.
const char* inputAsFile(const uint8_t* data, std::size_t size);

// A scratch folder for the run (in memory where the system has /dev/shm),
// removed when the process ends.
const std::string& scratchFolder();

// Writes the bytes to the file, replacing it; aborts on failure.
void writeWholeFile(const std::string& path, const uint8_t* data, std::size_t size);

// The file of a settings value in a settings folder of the run's own
// (XDG_CONFIG_HOME points there), as the settings store names it.
std::string settingsValueFile(const char* valueName);
