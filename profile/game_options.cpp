// The game options' stored form, its checks on load and its storage beside
// the profile record.
#include "profile/game_options.h"

#include "platform/settings_store.h"

#include <cstdio>

namespace {

// Turns the game options into a small versioned value and back, and moves that value between
// memory and the settings store. Saving encodes the options and writes them whole. Loading reads
// into a fixed buffer, and decodeGameOptions puts the bytes through refusalOf before it takes
// anything from them; a refused value leaves the defaults in force. No state is kept between
// calls, so the caller holds the options and saves them after a change.
const char* const optionsKey = "Software\\Ketterby\\Settings\\";
const char* const optionsValue = "UmbergridOptions";

enum OptionBit : uint8_t { HighlightDigitBit = 1, TidyMarksBit = 2, TypeToPlaceBit = 4, ShowHousesBit = 8 };
constexpr uint8_t firstVersionBits = HighlightDigitBit | TidyMarksBit;
constexpr uint8_t knownBits = firstVersionBits | TypeToPlaceBit | ShowHousesBit;
constexpr uint8_t firstVersion = 1;
constexpr std::size_t firstVersionSize = 2;

// Room for a value a little longer than any this game writes.
constexpr std::size_t readCapacity = 16;

const char* const wrongLength = "it is not of the length of its version";

void refuse(const char* problem)
{
    std::fprintf(stderr, "umbergrid: the stored game options are refused (%s); the defaults are used\n", problem);
}

// Why the value cannot be read, or null when it can.
const char* refusalOf(const uint8_t* bytes, std::size_t size)
{
    // Comes before the version check, which reads the first byte; an empty value has none.
    if (size == 0)
        return wrongLength;
    const bool first = bytes[0] == firstVersion;
    if (!first && bytes[0] != gameOptionsVersion)
        return "it is of an unknown version";
    if (size != (first ? firstVersionSize : gameOptionsSize))
        return wrongLength;
    // Each version is held to its own bits: the bytes 1, 4 are refused, as version 1 had no such
    // option, while 2, 4, 0 are accepted.
    if ((bytes[1] & ~(first ? firstVersionBits : knownBits)) != 0)
        return "it holds options this game does not know";
    // The size check above makes the third byte readable here, and this check keeps the later cast
    // to DigitCheck within its named values.
    if (!first && bytes[2] >= digitCheckCount)
        return "it holds a digit check this game does not know";
    return nullptr;
}

} // namespace

void encodeGameOptions(const GameOptions& options, uint8_t (&bytes)[gameOptionsSize])
{
    bytes[0] = gameOptionsVersion;
    bytes[1] = static_cast<uint8_t>((options.highlightDigit ? HighlightDigitBit : 0) |
                                    (options.tidyMarks ? TidyMarksBit : 0) |
                                    (options.typeToPlace ? TypeToPlaceBit : 0) |
                                    (options.showHouses ? ShowHousesBit : 0));
    bytes[2] = static_cast<uint8_t>(options.check);
}

bool decodeGameOptions(const uint8_t* bytes, std::size_t size, GameOptions& options, const char** problem)
{
    const char* refusal = refusalOf(bytes, size);
    // Set before a refusal returns, so the caller never keeps its earlier options, and a version 1
    // value keeps the default check.
    options = GameOptions();
    if (problem)
        *problem = refusal;
    if (refusal)
        return false;
    options.highlightDigit = (bytes[1] & HighlightDigitBit) != 0;
    options.tidyMarks = (bytes[1] & TidyMarksBit) != 0;
    options.typeToPlace = (bytes[1] & TypeToPlaceBit) != 0;
    options.showHouses = (bytes[1] & ShowHousesBit) != 0;
    if (bytes[0] == gameOptionsVersion)
        options.check = static_cast<DigitCheck>(bytes[2]);
    return true;
}

GameOptions loadGameOptions()
{
    uint8_t stored[readCapacity];
    std::size_t length = 0;
    bool tooLong = false;
    GameOptions options;
    // A read that fails for any reason but length gives the defaults without a message.
    if (!readStoredValue(optionsKey, optionsValue, stored, sizeof stored, &length, &tooLong)) {
        if (tooLong)
            refuse(wrongLength);
        return options;
    }
    const char* problem = nullptr;
    if (!decodeGameOptions(stored, length, options, &problem))
        refuse(problem);
    return options;
}

bool saveGameOptions(const GameOptions& options)
{
    uint8_t bytes[gameOptionsSize];
    encodeGameOptions(options, bytes);
    return writeStoredValue(optionsKey, optionsValue, bytes, sizeof bytes);
}
