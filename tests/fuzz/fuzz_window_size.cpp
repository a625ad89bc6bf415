// Fuzz target: the window size loaded from any stored value. Only a value
// of twelve bytes, version 1 with three zero bytes, is taken, its width and
// height brought inside 400 x 300 ... 16384 x 16384; anything else is
// refused. Whatever was taken is saved and read back unchanged.
#include "platform/window_size_setting.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string& valueFile()
{
    static const std::string file = settingsValueFile("UmbergridWindow");
    return file;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

uint32_t numberAt(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

int expectedSide(uint32_t stored, int smallest)
{
    if (stored < uint32_t(smallest))
        return smallest;
    return stored > uint32_t(largestWindowSide) ? largestWindowSide : int(stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    writeWholeFile(valueFile(), data, size);
    WindowSize loaded;
    const bool taken = loadWindowSize(loaded);
    const bool wellFormed = size == windowSizeRecordSize && data[0] == 1 && data[1] == 0 && data[2] == 0 && data[3] == 0;
    check(taken == wellFormed);
    if (!taken)
        return 0;
    check(loaded.width == expectedSide(numberAt(data + 4), smallestWindow.width));
    check(loaded.height == expectedSide(numberAt(data + 8), smallestWindow.height));
    check(saveWindowSize(loaded));
    WindowSize again;
    check(loadWindowSize(again) && again.width == loaded.width && again.height == loaded.height);
    return 0;
}
