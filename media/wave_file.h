// Reading PCM WAV files: the RIFF "WAVE" form, its "fmt " record and its
// "data" chunk, every chunk bounded by the bytes the file really holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The format record as it starts the "fmt " chunk, little-endian on disk.
struct WaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    // Read with the record but meaningless: after the usual 16-byte chunk
    // these are the first bytes of the next chunk's header.
    uint16_t extraSize = 0;
};

struct WaveSound {
    WaveFormat format;
    std::vector<uint8_t> data; // the whole "data" chunk
};

// Finds the first RIFF form "WAVE", inside it the first "fmt " chunk and
// after that the first "data" chunk. Fails when any is missing, when fewer
// than 18 bytes of the file follow the start of "fmt ", when the format is
// not PCM (tag 1) or when the file ends inside the data. On failure, failure
// (when given) says in a few words what was wrong.
bool parseWave(const uint8_t* bytes, std::size_t size, WaveSound& sound,
               std::string* failure = nullptr);
// The same for a file; fails when it cannot be read.
bool readWaveFile(const char* fileName, WaveSound& sound, std::string* failure = nullptr);
