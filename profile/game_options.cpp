// The game options' stored form, its checks on load and its storage beside
// the profile record.
#include "profile/game_options.h"

#include "platform/settings_store.h"

#include <cstdio>

namespace {

// Packs the options into two bytes, a version and a set of bits, and keeps them in the settings
// store. Loading passes the stored bytes through decodeGameOptions, and whatever is refused gives
// way to the defaults with a line on stderr. A value that cannot be read gives the defaults
// silently, unless it was too long.
const char* const optionsKey = "Software\\Ketterby\\Settings\\";
const char* const optionsValue = "UmbergridOptions";

enum OptionBit : uint8_t { HighlightDigitBit = 1, TidyMarksBit = 2 };
// A new option's bit must be added here too, or decoding refuses every value that has it set.
constexpr uint8_t knownBits = HighlightDigitBit | TidyMarksBit;

// Room for a value a little longer than any this game writes.
constexpr std::size_t readCapacity = 16;

void refuse(const char* problem)
{
    std::fprintf(stderr, "umbergrid: the stored game options are refused (%s); the defaults are used\n", problem);
}

} // namespace

void encodeGameOptions(const GameOptions& options, uint8_t (&bytes)[gameOptionsSize])
{
    bytes[0] = gameOptionsVersion;
    bytes[1] = static_cast<uint8_t>((options.highlightDigit ? HighlightDigitBit : 0) |
                                    (options.tidyMarks ? TidyMarksBit : 0));
}

bool decodeGameOptions(const uint8_t* bytes, std::size_t size, GameOptions& options, const char** problem)
{
    const char* refusal = nullptr;
    // The length is tested first, so the later tests read only bytes that exist. An options byte
    // of 5 is refused, since 5 & ~3 leaves 4.
    if (size != gameOptionsSize)
        refusal = "it is not 2 bytes long";
    else if (bytes[0] != gameOptionsVersion)
        refusal = "it is of an unknown version";
    else if ((bytes[1] & ~knownBits) != 0)
        refusal = "it holds options this game does not know";
    // Reset before the refusal returns, so a failed decode leaves defaults and not the caller's
    // old choices.
    options = GameOptions();
    if (problem)
        *problem = refusal;
    if (refusal)
        return false;
    options.highlightDigit = (bytes[1] & HighlightDigitBit) != 0;
    options.tidyMarks = (bytes[1] & TidyMarksBit) != 0;
    return true;
}

GameOptions loadGameOptions()
{
    uint8_t stored[readCapacity];
    std::size_t length = 0;
    bool tooLong = false;
    GameOptions options;
    if (!readStoredValue(optionsKey, optionsValue, stored, sizeof stored, &length, &tooLong)) {
        // A value too big for the buffer never reaches decodeGameOptions, so its length is
        // reported here in the same words.
        if (tooLong)
            refuse("it is not 2 bytes long");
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
