// The window size value and the start size rules.
#include "platform/window_size_setting.h"

#include "platform/settings_store.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* const keyPath = "Software\\Ketterby\\Settings\\";
const char* const valueName = "UmbergridWindow";

// What a doubled window leaves free of the usable area each way, at least:
// room for the window's frame and title bar.
constexpr int roomToSpare = 64;

void putNumber(std::uint8_t* at, int value)
{
    // Shifting an unsigned number gives the same bytes on every machine: 800 is 0x320 and is
    // stored as 0x20, 0x03, 0, 0.
    const auto number = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(number >> (8 * i));
}

std::uint32_t number(const std::uint8_t* at)
{
    // Each byte is widened before its shift. Left alone it would become a signed int, and a top
    // byte of 128 or more shifted by 24 would reach the sign bit.
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

int side(std::uint32_t value, int smallest)
{
    // The value is clamped while still unsigned. 0xFFFFFFFF therefore becomes 16384; turned into
    // an int first it would be -1 and end up as the smallest side.
    return static_cast<int>(std::clamp<std::uint32_t>(value, static_cast<std::uint32_t>(smallest),
                                                       static_cast<std::uint32_t>(largestWindowSide)));
}

// Not above the limit where there is one, and never below the smallest.
int fitted(int wanted, int limit, int smallest)
{
    if (limit > 0)
        wanted = std::min(wanted, limit);
    // The smallest side is applied last, so it wins over the limit: on a desktop 320 wide the
    // width is still 400.
    return std::max(wanted, smallest);
}

} // namespace

void encodeWindowSize(WindowSize size, std::uint8_t (&record)[windowSizeRecordSize])
{
    record[0] = windowSizeRecordVersion;
    record[1] = record[2] = record[3] = 0;
    putNumber(record + 4, size.width);
    putNumber(record + 8, size.height);
}

bool decodeWindowSize(const std::uint8_t* bytes, std::size_t length, WindowSize& size, std::string& problem)
{
    // The length is checked before any byte is read, so a short value is never read past its end.
    if (length != windowSizeRecordSize) {
        problem = "it holds " + std::to_string(length) + " bytes, not " + std::to_string(windowSizeRecordSize);
        return false;
    }
    if (bytes[0] != windowSizeRecordVersion || bytes[1] != 0 || bytes[2] != 0 || bytes[3] != 0) {
        problem = "it is of version " + std::to_string(bytes[0]) + ", which this game does not know";
        return false;
    }
    // The size is written only once both checks have passed, so a refused value leaves the
    // caller's size as it was.
    size.width = side(number(bytes + 4), smallestWindow.width);
    size.height = side(number(bytes + 8), smallestWindow.height);
    return true;
}

// Says why the stored value is not taken.
void refuse(const std::string& problem)
{
    std::fprintf(stderr, "umbergrid: the stored window size is refused: %s; the window opens at its usual size\n",
                 problem.c_str());
}

bool loadWindowSize(WindowSize& size)
{
    std::uint8_t record[windowSizeRecordSize];
    std::size_t length = 0;
    // A failed read is looked at once more by length, so that only a value too long for the record
    // is reported here; a missing value, as on a first start, stays silent.
    if (!readStoredValue(keyPath, valueName, record, sizeof record, &length)) {
        // Not there, unreadable (the store said why) or too long.
        if (storedValueLength(keyPath, valueName, length) && length > sizeof record)
            refuse("it holds " + std::to_string(length) + " bytes, not " + std::to_string(windowSizeRecordSize));
        return false;
    }
    std::string problem;
    if (decodeWindowSize(record, length, size, problem))
        return true;
    refuse(problem);
    return false;
}

bool saveWindowSize(WindowSize size)
{
    std::uint8_t record[windowSizeRecordSize];
    encodeWindowSize(size, record);
    return writeStoredValue(keyPath, valueName, record, sizeof record);
}

WindowSize startWindowSize(const WindowSize* stored, WindowSize frame, WindowSize desktop)
{
    // Each side is fitted on its own, so the proportions may change: 1600 x 1200 stored, on a
    // usable area of 1920 x 1040, opens at 1600 x 1040.
    if (stored)
        return {fitted(stored->width, desktop.width, smallestWindow.width),
                fitted(stored->height, desktop.height, smallestWindow.height)};
    // Both ways must have room. An 800 x 600 frame needs 1664 x 1264, so 1920 x 1080 fails on
    // height and gets the plain frame, as does an unknown desktop of 0 x 0.
    if (desktop.width >= 2 * frame.width + roomToSpare && desktop.height >= 2 * frame.height + roomToSpare)
        return {2 * frame.width, 2 * frame.height};
    return frame;
}
