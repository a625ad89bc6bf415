// The RIFF walk of WAV files, done on the file's bytes in memory so that no
// chunk size can lead a read outside them.
#include "media/wave_file.h"

#include "media/load_failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t chunkHeaderBytes = 8;
constexpr std::size_t formatRecordBytes = 18;

uint16_t read16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t read32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Chunk {
    std::size_t dataStart = 0;
    uint32_t size = 0;

    // Where the next chunk's header begins: chunks are padded to even sizes.
    std::size_t end() const { return dataStart + size + (size & 1u); }
};

// Looks for the chunk with the given id among the chunks from position to
// limit, the way a RIFF reader descends: header by header, skipping each
// chunk's data. A header must lie wholly before limit.
bool findChunk(const uint8_t* bytes, std::size_t position, std::size_t limit, const char* id,
               Chunk& found)
{
    while (position <= limit && limit - position >= chunkHeaderBytes) {
        Chunk chunk;
        chunk.dataStart = position + chunkHeaderBytes;
        chunk.size = read32(bytes + position + 4);
        if (std::memcmp(bytes + position, id, 4) == 0) {
            found = chunk;
            return true;
        }
        position = chunk.end();
    }
    return false;
}

// The first top-level "RIFF" chunk of form type "WAVE". Its end is taken as
// the end of the file when its size claims more than the file holds, which
// marks the file as cut short.
bool findWaveForm(const uint8_t* bytes, std::size_t size, std::size_t& formStart,
                  std::size_t& formEnd, bool& cutShort)
{
    std::size_t position = 0;
    Chunk riff;
    while (findChunk(bytes, position, size, "RIFF", riff)) {
        std::size_t end = riff.dataStart + riff.size;
        cutShort = end > size;
        if (cutShort)
            end = size;
        if (riff.size >= 4 && end - riff.dataStart >= 4 &&
            std::memcmp(bytes + riff.dataStart, "WAVE", 4) == 0) {
            formStart = riff.dataStart + 4;
            formEnd = end;
            return true;
        }
        position = riff.end();
    }
    return false;
}

bool fail(std::string* failure, std::string reason)
{
    if (failure)
        *failure = std::move(reason);
    return false;
}

} // namespace

bool parseWave(const uint8_t* bytes, std::size_t size, WaveSound& sound, std::string* failure)
{
    sound = WaveSound{};
    if (!bytes || size == 0)
        return fail(failure, "file is empty");
    std::size_t formStart = 0;
    std::size_t formEnd = 0;
    bool cutShort = false;
    if (!findWaveForm(bytes, size, formStart, formEnd, cutShort)) {
        const bool riffStart = std::memcmp(bytes, "RIFF", size < 4 ? size : 4) == 0;
        return fail(failure, riffStart && size < 12 ? fileCutShort : "not a WAV file");
    }

    Chunk format;
    if (!findChunk(bytes, formStart, formEnd, "fmt ", format))
        return fail(failure, cutShort ? fileCutShort : "no format chunk");
    // The record is read as 18 bytes whatever the chunk's size, but never
    // beyond the end of the file.
    if (size - format.dataStart < formatRecordBytes)
        return fail(failure, fileCutShort);
    const uint8_t* record = bytes + format.dataStart;
    WaveFormat& f = sound.format;
    f.formatTag = read16(record);
    f.channels = read16(record + 2);
    f.samplesPerSecond = read32(record + 4);
    f.averageBytesPerSecond = read32(record + 8);
    f.blockAlign = read16(record + 12);
    f.bitsPerSample = read16(record + 14);
    f.extraSize = read16(record + 16);
    if (f.formatTag != 1)
        return fail(failure, "not PCM sound");

    Chunk data;
    if (!findChunk(bytes, format.end(), formEnd, "data", data))
        return fail(failure, cutShort ? fileCutShort : "no sound data");
    if (data.dataStart > size || size - data.dataStart < data.size)
        return fail(failure, fileCutShort); // the file ends inside the data
    sound.data.assign(bytes + data.dataStart, bytes + data.dataStart + data.size);
    return true;
}

bool readWaveFile(const char* fileName, WaveSound& sound, std::string* failure)
{
    sound = WaveSound{};
    if (!fileName)
        return fail(failure, "no file name");
    std::FILE* file = std::fopen(fileName, "rb");
    if (!file)
        return fail(failure, fileAccessProblem(errno));
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    const int readError = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (readError)
        return fail(failure, fileAccessProblem(readError));
    return parseWave(bytes.data(), bytes.size(), sound, failure);
}
