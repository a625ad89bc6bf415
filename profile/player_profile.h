// The player profile: the game's one persistent record of 1936 bytes (the
// settings, the kind and difficulty in force, the last name entered and the
// three best times of every kind and difficulty), kept in the per-user store.
#pragma once

#include "base/kt_string.h"
#include "puzzle/levels.h"

#include <cstddef>
#include <cstdint>

struct StoreFailure;

constexpr int profileNameSize = 65;   // 64 characters and the terminator
constexpr int recordLevelCount = 3;   // the levels whose best times the record holds
constexpr int bestTimeCount = 3 * recordLevelCount * 3; // kinds x levels x places
// A fresh record's holder of every best place, and its times.
constexpr const char* freshBestName = "Anonymous";
constexpr float freshBestTimes[3] = {36000.0f, 72000.0f, 108000.0f};
// The longest best time a loaded record keeps: 99999 hours (as the nearest
// single-precision value), which still fits the clock's whole seconds.
constexpr float longestBestTime = 99999.0f * 3600.0f;

// Held and stored byte for byte: little-endian, IEEE single-precision times,
// no padding. Loads itself when constructed and saves itself when destroyed.
struct PlayerProfile {
    uint8_t version;           // 2; any other stored version is not accepted
    uint8_t fullScreenOption;  // 1 = full screen, 0 = window
    uint8_t soundOption;       // 1 = sound effects on
    int8_t kind;               // PuzzleKind: 0 Classic, 1 Random, 2 Chaos
    int8_t difficulty;         // Difficulty: 0 Easy, 1 Normal, 2 Hard (below recordLevelCount)
    char playerName[profileNameSize];
    char bestNames[bestTimeCount][profileNameSize];
    uint8_t reserved[3];
    float bestTimes[bestTimeCount]; // seconds; 0 marks an empty place

    // Reads the stored record, or builds a fresh one when there is none. A
    // stored value the game cannot have written (of another size or
    // version, a setting neither on nor off, a kind outside 0-2 or a
    // difficulty outside the record's levels, a name without its
    // terminator, a best time that is not a number
    // of seconds from 0 to longestBestTime) is refused whole: one line on
    // the standard error stream names the file and the reason, the value is
    // set aside beside it as ".bad" and the fresh record is used. So the
    // rest of the game may trust the fields, and a record the game wrote
    // reads back exactly.
    PlayerProfile();
    // Saves the record.
    ~PlayerProfile();

    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    // Writes the whole record; true when it was stored, else the failure
    // (when given) tells where and why.
    bool save(StoreFailure* failure = nullptr);

    // Puts "Anonymous" and the times 10, 20 and 30 hours back into every best
    // place, the rest of each name field zero as in a fresh record. Leaves
    // the name, the settings, the kind and the difficulty. Does not save.
    void resetBestTimes();

    // The index into bestNames and bestTimes of a kind, one of the record's
    // levels (0 to recordLevelCount - 1) and a place: place 0 is the fastest.
    static constexpr int bestTimeIndex(int kind, int recordLevel, int place)
    {
        return (kind * recordLevelCount + recordLevel) * 3 + place;
    }
    // The same for one of the record's levels of the table, whose row names
    // its record level.
    static constexpr int bestTimeIndexOf(int kind, Difficulty difficulty, int place)
    {
        return bestTimeIndex(kind, levelOf(difficulty).bestTimeSlot, place);
    }

private:
    void makeFresh();
    void refuseStored(const char* reason);
};

constexpr bool recordSlotsFirst()
{
    for (const Level& level : levels)
        if ((level.bestTimeSlot < recordLevelCount) != (static_cast<int>(level.difficulty) < recordLevelCount))
            return false;
    return true;
}
static_assert(recordSlotsFirst(), "the record holds the first levels' best times; the later ones lie beside it");

static_assert(offsetof(PlayerProfile, version) == 0, "profile layout");
static_assert(offsetof(PlayerProfile, fullScreenOption) == 1, "profile layout");
static_assert(offsetof(PlayerProfile, soundOption) == 2, "profile layout");
static_assert(offsetof(PlayerProfile, kind) == 3, "profile layout");
static_assert(offsetof(PlayerProfile, difficulty) == 4, "profile layout");
static_assert(offsetof(PlayerProfile, playerName) == 5, "profile layout");
static_assert(offsetof(PlayerProfile, bestNames) == 70, "profile layout");
static_assert(offsetof(PlayerProfile, reserved) == 1825, "profile layout");
static_assert(offsetof(PlayerProfile, bestTimes) == 1828, "profile layout");
static_assert(sizeof(PlayerProfile) == 1936, "the profile record is 1936 bytes");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the record is stored little-endian");

constexpr std::size_t profileRecordSize = sizeof(PlayerProfile);

// Writes a name into one of the record's name fields: its first 64
// characters and the terminator (a null name is empty); the bytes after the
// terminator stay as they were.
void setProfileName(char (&field)[profileNameSize], const char* name);

// The store's key for a maker is "Software\<maker>\Settings\". A null maker
// or value name stands as "NULL". On success of a read, *bytesRead (when
// given) holds the stored length, which may be less than size; a stored
// value longer than size is refused.
bool readSettingsValue(KtString maker, KtString valueName, void* buffer, std::size_t size,
                       std::size_t* bytesRead = nullptr);
bool writeSettingsValue(KtString maker, KtString valueName, const void* buffer, std::size_t size,
                        StoreFailure* failure = nullptr);
