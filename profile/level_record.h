// The levels past the profile record's three: which of them is in force, and
// the three best times of every kind at each of them. The 1936-byte record
// stays exactly as it is (its difficulty keeps the last of its own levels
// chosen); this value of its own is kept beside it, read bounded and checked,
// a bad one set aside with one line, and written whole and atomically.
#pragma once

#include "profile/player_profile.h"

#include <cstddef>
#include <cstdint>

constexpr int laterLevelCount = difficultyCount - recordLevelCount;
static_assert(laterLevelCount >= 1, "the record holds every level; nothing lies beside it");

struct LevelRecord {
    // A level past the record that the player chose, or -1: then the
    // profile's difficulty is in force.
    int8_t chosenLevel = -1;
    char bestNames[3][laterLevelCount][3][profileNameSize]; // kind, later level, place
    float bestTimes[3][laterLevelCount][3];                 // seconds; 0 marks an empty place

    // Fresh: no later level chosen, every place held by "Anonymous" in 10,
    // 20 and 30 hours, as a fresh profile's are.
    LevelRecord();
    // Every place back to a fresh record's; the choice stays.
    void resetBestTimes();
};

// The stored form: a version byte, the chosen level (255 for none), then for
// every kind, later level and place a name field and a little-endian
// single-precision time.
constexpr std::size_t levelRecordSize = 2 + 3 * laterLevelCount * 3 * (profileNameSize + 4);
constexpr uint8_t levelRecordVersion = 1;

void encodeLevelRecord(const LevelRecord& record, uint8_t (&bytes)[levelRecordSize]);
// The record a stored value holds. A value of another size or version, a
// chosen level that is not past the record, a name without its terminator
// or a time no clock shows gives a fresh record and false, with the reason
// in *problem (when given).
bool decodeLevelRecord(const uint8_t* bytes, std::size_t size, LevelRecord& record, const char** problem = nullptr);

// The stored record, or a fresh one when there is none. One this game cannot
// read is refused with one line on the standard error stream and set aside
// beside it as ".bad".
LevelRecord loadLevelRecord();
// Replaces the stored value atomically; false when it could not be stored.
bool saveLevelRecord(const LevelRecord& record);

// The record the game holds while it runs: loaded when made, saved when
// destroyed, as the profile is.
struct HeldLevelRecord : LevelRecord {
    HeldLevelRecord() : LevelRecord(loadLevelRecord()) {}
    ~HeldLevelRecord() { saveLevelRecord(*this); }
    HeldLevelRecord(const HeldLevelRecord&) = delete;
    HeldLevelRecord& operator=(const HeldLevelRecord&) = delete;
};

// Three best places, fastest first, wherever they are kept.
struct BestPlaces {
    char (*names)[profileNameSize];
    float* times;
};

// The level in force: the record's chosen later level, else the profile's.
Difficulty levelInForce(const PlayerProfile& profile, const LevelRecord& record);
// Puts a level in force. One of the profile record's goes into the profile
// and clears the later choice; a later one is kept here and leaves the
// profile as it is.
void chooseLevel(PlayerProfile& profile, LevelRecord& record, Difficulty level);
// The best places of a kind at a level.
BestPlaces bestPlacesOf(PlayerProfile& profile, LevelRecord& record, int kind, Difficulty level);
