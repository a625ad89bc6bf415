// The record of the levels past the profile's three, stored beside it: a
// fresh one, the round trip of a choice and a best time across a restart
// with the profile record left exactly as it was, the refusal of values
// the game did not write (a fresh record, one line, the value set aside),
// and the choice of a level moving between the two records.
#include "profile/best_times.h"
#include "profile/level_record.h"

#include "platform/settings_store.h"
#include "tests/profile/own_settings_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

const char* const key = "Software\\Ketterby\\Settings\\";
const char* const value = "UmbergridLevels";

// A place is a name field followed at once by its time as a 4-byte float. placeOffset counts
// places after the two leading bytes, so kind 1, later level 0, place 2 starts at 2 + 8 *
// placeSize.
constexpr std::size_t placeSize = profileNameSize + 4;
// Where a kind, later level and place sit in the stored value.
std::size_t placeOffset(int kind, int level, int place) { return 2 + ((kind * 2 + level) * 3 + place) * placeSize; }

class LevelRecordStore : public OwnSettingsFolder {
protected:
    static void store(const Bytes& bytes) { ASSERT_TRUE(writeStoredValue(key, value, bytes.data(), bytes.size())); }
    // The name can be given so that the same reader also fetches the ".bad" value a refusal leaves
    // behind.
    static Bytes stored(const char* name = value)
    {
        // The extra 256 bytes let the "far too long" case, 100 bytes over the record size, come
        // back whole for comparison.
        Bytes bytes(levelRecordSize + 256);
        std::size_t length = 0;
        if (!readStoredValue(key, name, bytes.data(), bytes.size(), &length))
            return Bytes();
        bytes.resize(length);
        return bytes;
    }
    // Records are compared in their stored form, so one comparison covers the chosen level and all
    // names and times.
    static Bytes encoded(const LevelRecord& record)
    {
        uint8_t bytes[levelRecordSize];
        encodeLevelRecord(record, bytes);
        return Bytes(bytes, bytes + levelRecordSize);
    }
};

TEST_F(LevelRecordStore, AFreshRecordChoosesNothingAndHoldsTheFreshPlaces)
{
    const LevelRecord fresh = loadLevelRecord();
    EXPECT_EQ(fresh.chosenLevel, -1);
    EXPECT_TRUE(stored().empty()) << "loading writes nothing";
    const Bytes bytes = encoded(fresh);
    // Two leading bytes, then 3 kinds times 2 later levels times 3 places, 18 places in all.
    ASSERT_EQ(bytes.size(), 2u + 3 * 2 * 3 * placeSize);
    EXPECT_EQ(bytes[0], 1);
    // No chosen level is -1 in the record and 255 as a stored byte.
    EXPECT_EQ(bytes[1], 255);
    for (int place = 0; place < 3; ++place) {
        // The last kind and the last later level are the final three places, so a wrong size or
        // stride earlier in the record would show here.
        const std::size_t at = placeOffset(2, 1, place);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[at])), "Anonymous");
        float time;
        // The time follows a name field of any length, so it need not be aligned for a float and
        // is copied out instead of read through a pointer.
        std::memcpy(&time, &bytes[at + profileNameSize], sizeof time);
        EXPECT_EQ(time, 36000.0f * static_cast<float>(place + 1));
    }
}

// A game at Extreme: its time is filed beside the profile, both records
// come back after a restart, and the profile record is byte for byte the
// one it was before the level was chosen.
TEST_F(LevelRecordStore, ABestTimeAtALaterLevelIsKeptAcrossARestartAndTheProfileStaysAsItWas)
{
    // Holds the raw profile as it was before the later level was chosen, to be compared with the
    // one loaded after the restart.
    std::vector<uint8_t> profileBefore(profileRecordSize);
    {
        // The end of this block plays the part of closing the game: both objects are destroyed,
        // and the pair declared after it must find everything in the store.
        PlayerProfile profile;
        profile.kind = 1;
        profile.difficulty = 2;
        ASSERT_TRUE(profile.save());
        std::memcpy(profileBefore.data(), static_cast<const void*>(&profile), profileRecordSize);
        HeldLevelRecord record;
        chooseLevel(profile, record, Difficulty::Extreme);
        EXPECT_EQ(levelInForce(profile, record), Difficulty::Extreme);
        EXPECT_EQ(profile.difficulty, 2) << "the profile keeps the last of its own levels";
        // BestPlaces points at the names and times inside the record that owns them, so filing
        // through this const object changes that record. It must not outlive the profile or the
        // level record.
        const BestPlaces best = bestPlacesOf(profile, record, 1, Difficulty::Extreme);
        // 754 seconds beats the fresh first place of 36000.
        ASSERT_TRUE(qualifiesForBestTimes(best, 754.0f));
        fileBestTime(best, profile, 754.0f, "Ada");
        // The player's next name is part of the profile; that is all that changes there.
        std::memcpy(profileBefore.data() + offsetof(PlayerProfile, playerName), profile.playerName, profileNameSize);
    }
    PlayerProfile profile;
    HeldLevelRecord record;
    EXPECT_EQ(levelInForce(profile, record), Difficulty::Extreme);
    EXPECT_EQ(std::memcmp(profileBefore.data(), static_cast<const void*>(&profile), profileRecordSize), 0)
        << "a game at a later level changed the profile record";
    const BestPlaces best = bestPlacesOf(profile, record, 1, Difficulty::Extreme);
    EXPECT_STREQ(best.names[0], "Ada");
    EXPECT_EQ(best.times[0], 754.0f);
    // The fresh first time has moved down to second place instead of being overwritten.
    EXPECT_EQ(best.times[1], 36000.0f);
    EXPECT_EQ(bestPlacesOf(profile, record, 1, Difficulty::Expert).times[0], 36000.0f) << "Expert's places are their own";
    EXPECT_EQ(bestPlacesOf(profile, record, 0, Difficulty::Extreme).times[0], 36000.0f) << "each kind has its own";
}

TEST_F(LevelRecordStore, ChoosingALevelOfTheProfileClearsTheLaterChoice)
{
    PlayerProfile profile;
    LevelRecord record;
    chooseLevel(profile, record, Difficulty::Expert);
    EXPECT_EQ(levelInForce(profile, record), Difficulty::Expert);
    chooseLevel(profile, record, Difficulty::Normal);
    EXPECT_EQ(levelInForce(profile, record), Difficulty::Normal);
    // Normal is one of the profile's own levels, so it is stored there as 1 and the later choice
    // goes back to -1. Were that choice left, levelInForce would still have a later level to
    // report.
    EXPECT_EQ(profile.difficulty, 1);
    EXPECT_EQ(record.chosenLevel, -1);
    // difficultyCount is one past the last level, the nearest value that must be ignored. The
    // earlier choice stays in force.
    chooseLevel(profile, record, static_cast<Difficulty>(difficultyCount));
    EXPECT_EQ(levelInForce(profile, record), Difficulty::Normal) << "a value outside the table chooses nothing";
    // The profile's places are the record's own.
    EXPECT_EQ(bestPlacesOf(profile, record, 2, Difficulty::Normal).times,
              &profile.bestTimes[PlayerProfile::bestTimeIndexOf(2, Difficulty::Normal, 0)]);
}

TEST_F(LevelRecordStore, AValueTheGameDidNotWriteIsSetAsideWithOneLineAndAFreshRecordIsUsed)
{
    LevelRecord written;
    // 4 is the last level of the table. The cases below put 2 and 5 in the same byte: 2 belongs to
    // the profile and 5 does not exist.
    written.chosenLevel = 4;
    const Bytes good = encoded(written);
    // Works on a copy, so each case differs from the good record in one byte only.
    auto changed = [&](std::size_t at, uint8_t byte) {
        Bytes bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    // Puts the time into the third place of kind 1 at the first later level, so a check of the
    // first places alone would miss it.
    auto withTime = [&](float time) {
        Bytes bytes = good;
        std::memcpy(&bytes[placeOffset(1, 0, 2) + profileNameSize], &time, sizeof time);
        return bytes;
    };
    Bytes unterminated = good;
    // Fills the whole name field and leaves no zero byte in it; the bytes that follow belong to
    // the time.
    std::memset(&unterminated[placeOffset(0, 1, 0)], 'x', profileNameSize);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "they are not of the size this game writes"},
        {"one byte short", Bytes(good.begin(), good.end() - 1), "they are not of the size this game writes"},
        {"far too long", Bytes(levelRecordSize + 100, 1), "they are not of the size this game writes"},
        {"version 2", changed(0, 2), "they are of an unknown version"},
        {"a level of the profile", changed(1, 2), "they name a level that does not exist"},
        {"a level past the table", changed(1, 5), "they name a level that does not exist"},
        {"a name without its end", unterminated, "a name does not end"},
        {"a negative time", withTime(-1.0f), "a best time is one no clock shows"},
        {"a time past the longest", withTime(longestBestTime * 2), "a best time is one no clock shows"},
        {"not a number", withTime(std::numeric_limits<float>::quiet_NaN()), "a best time is one no clock shows"},
    };
    const std::string file = folder + "/Software/Ketterby/Settings/UmbergridLevels";
    // The cases share one store, so each refusal also has to replace the ".bad" value that the
    // case before it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.bytes);
        ::testing::internal::CaptureStderr();
        const LevelRecord loaded = loadLevelRecord();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(encoded(loaded), encoded(LevelRecord()));
        EXPECT_EQ(said, "umbergrid: cannot use the best times \"" + file + "\": " + c.reason + "; they are kept as \"" +
                            file + ".bad\" and fresh ones are used\n");
        EXPECT_EQ(stored("UmbergridLevels.bad"), c.bytes) << "the refused value was not kept whole";
        // Nothing is left under the original name: the value was moved aside, and loading a fresh
        // record does not write one.
        EXPECT_TRUE(stored().empty());
    }
    // A good value is still accepted after all those refusals, with the last ".bad" value lying
    // beside it.
    store(good);
    EXPECT_EQ(encoded(loadLevelRecord()), good) << "a value the game wrote reads back exactly";
}

} // namespace
