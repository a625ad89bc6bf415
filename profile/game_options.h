// The player's options of how play helps: every copy of the chosen digit
// highlighted, marks tidied away when a digit is placed, how the digits are
// checked, a digit key placing at once, and the selected cell's houses
// shaded. They are kept as a small versioned value of their own beside the
// profile record, which stays as it is.
#pragma once

#include <cstddef>
#include <cstdint>

// What the board flags while it is played.
enum class DigitCheck : uint8_t {
    Clashes,  // a digit that repeats in its row, column or zone
    Solution, // also a digit that is not the solution's (help: no best time)
    Off,      // nothing, until every cell holds a digit
};
constexpr int digitCheckCount = 3;

struct GameOptions {
    bool highlightDigit = true; // the chosen digit's cells and marks stand out
    bool tidyMarks = true;      // placing a digit takes its marks from the cells it sees
    DigitCheck check = DigitCheck::Clashes;
    bool typeToPlace = false; // a digit key places that digit in the selected cells
    bool showHouses = false;  // the selected cell's row, column and zone are shaded
};

// The stored value: a version byte, one byte of option bits and the digit
// check. Version 1, two bytes without the check and with two bits, is still
// read (its check is Clashes).
constexpr std::size_t gameOptionsSize = 3;
constexpr uint8_t gameOptionsVersion = 2;

// The stored bytes of the options.
void encodeGameOptions(const GameOptions& options, uint8_t (&bytes)[gameOptionsSize]);
// The options a stored value holds. A value of another size or version, with
// a bit this game does not know or a check it does not know, gives the
// defaults and false, with the reason in *problem (when given).
bool decodeGameOptions(const uint8_t* bytes, std::size_t size, GameOptions& options,
                       const char** problem = nullptr);

// The stored options, or the defaults when none are stored. A stored value
// this game cannot read is refused with one line on the standard error
// stream and left in the store until the player changes an option.
GameOptions loadGameOptions();
// Replaces the stored value atomically; false when it could not be stored
// (what was stored before is kept, and the store says why).
bool saveGameOptions(const GameOptions& options);
