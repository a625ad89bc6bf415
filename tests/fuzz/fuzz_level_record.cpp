// Fuzz target: the record of the later levels loaded from any stored value.
// A value the game wrote is taken whole and stored back byte for byte; any
// other gives a fresh record and is set aside whole. What is loaded always
// names a level past the profile's or none, ends every name and holds times
// a clock shows.
#include "profile/level_record.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string& valueFile()
{
    static const std::string file = settingsValueFile("UmbergridLevels");
    return file;
}

std::vector<uint8_t> contents(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool sound(const LevelRecord& record)
{
    if (record.chosenLevel != -1 && (record.chosenLevel < recordLevelCount || record.chosenLevel >= difficultyCount))
        return false;
    for (int kind = 0; kind < 3; ++kind)
        for (int level = 0; level < laterLevelCount; ++level)
            for (int place = 0; place < 3; ++place) {
                const float time = record.bestTimes[kind][level][place];
                if (std::memchr(record.bestNames[kind][level][place], '\0', profileNameSize) == nullptr
                    || !std::isfinite(time) || time < 0.0f || time > longestBestTime)
                    return false;
            }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::vector<uint8_t> input(data, data + size);
    std::remove((valueFile() + ".bad").c_str());
    writeWholeFile(valueFile(), data, size);
    LevelRecord decoded;
    const bool accepted = decodeLevelRecord(data, size, decoded);
    const LevelRecord loaded = loadLevelRecord();
    check(sound(loaded));
    if (accepted)
        check(contents(valueFile()) == input);
    else
        check(contents(valueFile() + ".bad") == input);

    check(saveLevelRecord(loaded));
    const std::vector<uint8_t> saved = contents(valueFile());
    check(saved.size() == levelRecordSize && saved[0] == levelRecordVersion);
    check(!accepted || saved == input);
    return 0;
}
