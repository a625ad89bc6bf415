// Fuzz target: the game options loaded from any stored value. Only a value
// of 2 bytes, version 1 and known bits, or of 3 bytes, version 2, known bits
// and a known check, gives its options; anything else gives the defaults. Loading never changes what is stored, and what was
// loaded is stored back byte for byte when saved.
#include "profile/game_options.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string& valueFile()
{
    static const std::string file = settingsValueFile("UmbergridOptions");
    return file;
}

std::vector<uint8_t> storedBytes()
{
    std::ifstream in(valueFile(), std::ios::binary);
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
    writeWholeFile(valueFile(), data, size);
    const GameOptions loaded = loadGameOptions();
    check(storedBytes() == std::vector<uint8_t>(data, data + size));

    const bool first = size == 2 && data[0] == 1 && data[1] <= 3;
    const bool second = size == 3 && data[0] == 2 && data[1] <= 15 && data[2] <= 2;
    const bool accepted = first || second;
    check(loaded.highlightDigit == (accepted ? (data[1] & 1) != 0 : true));
    check(loaded.tidyMarks == (accepted ? (data[1] & 2) != 0 : true));
    check(loaded.typeToPlace == (accepted && (data[1] & 4) != 0));
    check(loaded.showHouses == (accepted && (data[1] & 8) != 0));
    check(loaded.check == (second ? static_cast<DigitCheck>(data[2]) : DigitCheck::Clashes));

    check(saveGameOptions(loaded));
    const std::vector<uint8_t> saved = storedBytes();
    check(saved.size() == 3 && saved[0] == 2);
    check(!second || saved == std::vector<uint8_t>(data, data + size));
    return 0;
}
