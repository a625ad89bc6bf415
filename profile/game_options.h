// The player's options of how play helps: every copy of the chosen digit
// highlighted, and marks tidied away when a digit is placed. They are kept
// as a small versioned value of their own beside the profile record, which
// stays as it is.
#pragma once

#include <cstddef>
#include <cstdint>

struct GameOptions {
    bool highlightDigit = true; // the chosen digit's cells and marks stand out
    bool tidyMarks = true;      // placing a digit takes its marks from the cells it sees
};

// The stored value: a version byte, then one byte of option bits.
constexpr std::size_t gameOptionsSize = 2;
constexpr uint8_t gameOptionsVersion = 1;

// The stored bytes of the options.
void encodeGameOptions(const GameOptions& options, uint8_t (&bytes)[gameOptionsSize]);
// The options a stored value holds. A value of another size or version, or
// with a bit this game does not know, gives the defaults and false, with
// the reason in *problem (when given).
bool decodeGameOptions(const uint8_t* bytes, std::size_t size, GameOptions& options,
                       const char** problem = nullptr);

// The stored options, or the defaults when none are stored. A stored value
// this game cannot read is refused with one line on the standard error
// stream and left in the store until the player changes an option.
GameOptions loadGameOptions();
// Replaces the stored value atomically; false when it could not be stored
// (what was stored before is kept, and the store says why).
bool saveGameOptions(const GameOptions& options);
