// Fuzz target: the player profile loaded from any stored value. It is taken
// whole, every byte as stored, or refused whole: then the fresh record is
// used and the value kept byte for byte beside it as ".bad". Whatever was
// loaded has fields the game may trust, and is saved back byte for byte.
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

std::vector<uint8_t> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

        for (float time : profile.bestTimes)
            check(std::isfinite(time) && time >= 0.0f && time <= longestBestTime);

        const std::vector<uint8_t> input(data, data + size);
        if (loaded != input) {
            check(loaded == fresh);
            check(fileBytes(valueFile() + ".bad") == input);
        }
        std::filesystem::remove(valueFile() + ".bad");
    } // saved here

    check(fileBytes(valueFile()) == loaded);
    return 0;
}
