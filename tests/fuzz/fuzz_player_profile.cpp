// Fuzz target: the player profile loaded from any stored value. A value that
// is not a record of version 2 (or is longer than the record) gives exactly
// the fresh record; one that is gives its bytes, the fresh record past a
// short value's end, with only the kind, the difficulty, unterminated names
// and best times out of range mended. Whatever was loaded is saved back
// byte for byte.
#include "profile/player_profile.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string& valueFile()
{
    static const std::string file = settingsValueFile("Umbergrid");
    return file;
}

std::vector<uint8_t> recordBytes(const PlayerProfile& profile)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&profile);
    return std::vector<uint8_t>(bytes, bytes + profileRecordSize);
}

std::vector<uint8_t> freshRecord()
{
    std::filesystem::remove(valueFile());
    PlayerProfile fresh;
    std::vector<uint8_t> bytes = recordBytes(fresh);
    return bytes;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const std::vector<uint8_t> fresh = freshRecord();
    writeWholeFile(valueFile(), data, size);

    std::vector<uint8_t> loaded;
    {
        PlayerProfile profile;
        loaded = recordBytes(profile);
        check(profile.kind >= 0 && profile.kind <= 2);
        check(profile.difficulty >= 0 && profile.difficulty <= 2);
        check(std::memchr(profile.playerName, 0, profileNameSize) != nullptr);
        for (const char* name : profile.bestNames)
            check(std::memchr(name, 0, profileNameSize) != nullptr);

        const bool accepted = size >= 1 && size <= profileRecordSize && data[0] == 2;
        if (!accepted) {
            check(loaded == fresh);
        } else {
            std::vector<uint8_t> expected(fresh);
            std::memcpy(expected.data(), data, size);
            // A kind or difficulty outside 0-2 becomes 0; every name field
            // ends in a terminator.
            for (std::size_t field : {3, 4})
                if (expected[field] > 2)
                    expected[field] = 0;
            for (std::size_t end = 5 + profileNameSize - 1; end < profileRecordSize - 111; end += profileNameSize)
                expected[end] = 0;
            // A best time that is not finite or is negative becomes 0 (an
            // empty place), one above the longest becomes the longest.
            for (std::size_t at = offsetof(PlayerProfile, bestTimes); at < profileRecordSize; at += sizeof(float)) {
                float time;
                std::memcpy(&time, &expected[at], sizeof time);
                if (!std::isfinite(time) || time < 0.0f)
                    time = 0.0f;
                else if (time > longestBestTime)
                    time = longestBestTime;
                std::memcpy(&expected[at], &time, sizeof time);
            }
            check(loaded == expected);
        }
    } // saved here

    std::ifstream saved(valueFile(), std::ios::binary);
    std::vector<uint8_t> stored((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    check(stored == loaded);
    return 0;
}
