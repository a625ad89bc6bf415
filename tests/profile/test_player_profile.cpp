// Tests of the player profile: the stored byte layout, the fresh record, the
// round trip through the per-user store, every record the game writes read
// back exactly, and stored values it cannot have written (short, long, of
// another version, out of range) refused whole, said and set aside.
#include "profile/player_profile.h"

#include "profile/best_times.h"

#include "platform/settings_store.h"
#include "tests/profile/own_settings_folder.h"
#include "tests/support/unwritable_storage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

const char* const profileKey = "Software\\Ketterby\\Settings\\";
const char* const profileValue = "Umbergrid";
// Written as a number so that a change of the struct's size shows up: 5 bytes of version and
// settings, a 65-byte player name, 27 names of 65 bytes up to 1825, 3 reserved bytes, and 27
// floats of 4 bytes from 1828 make 1936.
constexpr std::size_t recordSize = 1936;

// The names follow the player's name without gaps: place 16 starts at 70 + 65 * 16 = 1110.
std::size_t nameOffset(int i) { return 70 + 65 * static_cast<std::size_t>(i); }
// The times are a separate array after the names. 1828 is the first multiple of 4 after the names
// end at 1825, and place 26 takes the last four bytes, 1932 to 1935.
std::size_t timeOffset(int i) { return 1828 + 4 * static_cast<std::size_t>(i); }

void putFloat(Bytes& bytes, std::size_t offset, float value)
{
    std::memcpy(&bytes[offset], &value, sizeof value);
}

float getFloat(const Bytes& bytes, std::size_t offset)
{
    float value;
    std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

// The fresh record, built from the layout rather than from the struct.
Bytes freshRecord()
{
    // The zero fill is part of the expected record: it ends the nine-letter names copied below
    // without their terminator, and it sets the reserved bytes and the settings not named here.
    Bytes bytes(recordSize, 0);
    bytes[0] = 2;
    bytes[2] = 1;
    std::memcpy(&bytes[5], "Anonymous", 9);
    // 3 kinds times 3 difficulties times 3 places make 27. The place is i % 3, so each group of
    // three gets 36000, 72000 and 108000 seconds.
    for (int i = 0; i < 27; ++i) {
        std::memcpy(&bytes[nameOffset(i)], "Anonymous", 9);
        putFloat(bytes, timeOffset(i), 36000.0f * static_cast<float>(i % 3 + 1));
    }
    return bytes;
}

// Copies the object's memory as it is, which works because the profile in memory has the same
// layout as the stored value. Reserved bytes and leftovers after a name are therefore compared
// too.
Bytes bytesOf(const PlayerProfile& profile)
{
    Bytes bytes(recordSize);
    std::memcpy(bytes.data(), static_cast<const void*>(&profile), recordSize);
    return bytes;
}

// Reads the file directly instead of through the settings store, so what it returns does not
// depend on the code under test. A file that cannot be opened gives an empty vector.
Bytes fileContents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The tests put bytes in with store(), let a PlayerProfile load them in its constructor and save
// them in its destructor, and then look at stored(). The inner blocks in the tests decide when
// that last save happens.
class ProfileStore : public OwnSettingsFolder {
protected:
    static void store(const Bytes& bytes)
    {
        ASSERT_TRUE(writeStoredValue(profileKey, profileValue, bytes.data(), bytes.size()));
    }
    static Bytes stored()
    {
        // The 64 spare bytes leave room for a value somewhat longer than a record, so its extra
        // length would show in a comparison.
        Bytes bytes(recordSize + 64);
        std::size_t length = 0;
        if (!readStoredValue(profileKey, profileValue, bytes.data(), bytes.size(), &length))
            return Bytes();
        bytes.resize(length);
        return bytes;
    }
};

TEST_F(ProfileStore, FirstRunGivesTheFreshRecordAndStoresItOnDestruction)
{
    {
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), freshRecord());
        EXPECT_EQ(profile.soundOption, 1);
        EXPECT_EQ(profile.fullScreenOption, 0);
        EXPECT_EQ(profile.kind, 0);
        EXPECT_EQ(profile.difficulty, 0);
        EXPECT_STREQ(profile.playerName, "Anonymous");
        // The index is kind * 9 + difficulty * 3 + place, here 18 + 3 + 2 = 23. It is a third
        // place, hence the 108000 seconds below.
        const int slowest = PlayerProfile::bestTimeIndex(2, 1, 2);
        EXPECT_STREQ(profile.bestNames[slowest], "Anonymous");
        EXPECT_EQ(profile.bestTimes[slowest], 108000.0f);
        EXPECT_TRUE(stored().empty()) << "nothing is stored before the first save";
    }
    // The profile was destroyed at the end of the block without a call to save(), so this value
    // comes from the destructor.
    EXPECT_EQ(stored(), freshRecord());
}

TEST_F(ProfileStore, FieldsLieAtTheirOffsetsInTheStoredValue)
{
    {
        PlayerProfile profile;
        profile.fullScreenOption = 1;
        profile.soundOption = 0;
        profile.kind = 2;
        profile.difficulty = 1;
        std::strcpy(profile.playerName, "Player");
        // Kind 1, difficulty 2 and place 1 differ enough to catch swapped strides: 9 + 6 + 1 = 16.
        const int i = PlayerProfile::bestTimeIndex(1, 2, 1);
        EXPECT_EQ(i, 16);
        std::strcpy(profile.bestNames[i], "Quick");
        profile.bestTimes[i] = 83.5f;
        EXPECT_TRUE(profile.save());
    }
    const Bytes bytes = stored();
    ASSERT_EQ(bytes.size(), recordSize);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 2);
    EXPECT_EQ(bytes[4], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[5]), "Player");
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[nameOffset(16)]), "Quick");
    EXPECT_EQ(getFloat(bytes, timeOffset(16)), 83.5f);
    // Place 15 is the first of the same group of three and must keep its fresh time; a time
    // written one place too low would land here.
    EXPECT_EQ(getFloat(bytes, timeOffset(15)), 36000.0f);
}

TEST_F(ProfileStore, StoredRecordIsTakenWholeAndWrittenBackUnchanged)
{
    Bytes record = freshRecord();
    record[1] = 1;  // full screen
    record[2] = 0;  // silent
    record[3] = 1;  // Random
    record[4] = 2;  // Hard
    std::memcpy(&record[5], "Zed", 4);
    record[5 + 40] = 'x';                // a leftover after the name's terminator
    record[1825] = 0xAB;                 // reserved bytes
    record[1827] = 0xCD;
    putFloat(record, timeOffset(26), 0.0f); // an empty place
    // The oddities above are all allowed in a record. They must survive loading and saving, so
    // neither step may tidy the bytes it does not use.
    store(record);
    {
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), record);
    }
    EXPECT_EQ(stored(), record);
}

TEST_F(ProfileStore, ResetBestTimesKeepsNameAndSettings)
{
    PlayerProfile profile;
    profile.soundOption = 0;
    profile.fullScreenOption = 1;
    profile.kind = 1;
    profile.difficulty = 2;
    std::strcpy(profile.playerName, "Custom");
    for (int i = 0; i < 27; ++i) {
        // Longer than "Anonymous": nothing of it may stay behind the fresh
        // name's terminator.
        std::strcpy(profile.bestNames[i], "Someone with a name far longer than Anonymous");
        profile.bestTimes[i] = 12.0f;
    }
    profile.resetBestTimes();

    // Starting from the fresh record demands zeros after the terminator in the name fields, so a
    // reset that copied only the short name over the long one would fail.
    Bytes expected = freshRecord();
    expected[1] = 1;
    expected[2] = 0;
    expected[3] = 1;
    expected[4] = 2;
    // Seven bytes take the terminator along, which cuts off the rest of "Anonymous" at "Custom";
    // the letters left after it, "us", are also what strcpy leaves in the profile.
    std::memcpy(&expected[5], "Custom", 7);
    EXPECT_EQ(bytesOf(profile), expected);
}

// Copies the bit pattern, which allows NaNs with a chosen payload that no float literal can
// express.
float floatFromBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The longest time accepted. The exact product is 359996400, but floats of this size are 32 apart,
// so the value held is 359996416 and the next one up, refused below, is 359996448.
const float longest = 99999.0f * 3600.0f;

// Stored values the game cannot have written, each made from a good record
// of version 2, and the reason the refusal gives.
struct BadRecord {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing. It may also
    // change the length of the record.
    void (*change)(Bytes& record);
    // Must match the words of the message exactly, since the test compares the whole line.
    const char* reason;
};

// Place 13 lies in the middle of the 27, so the times have to be checked beyond the first.
void setTime(Bytes& r, float time) { putFloat(r, timeOffset(13), time); }

// Changes to one field leave version and length good, so the refusal must come from the field
// itself. The kind and difficulty bytes are signed in the profile: 0xFF is -1 and 0x80 is -128,
// which a check of the upper bound alone would let through.
const BadRecord badRecords[] = {
    {"random bytes",
     [](Bytes& r) {
         // The fixed seed gives the same bytes on each run.
         std::mt19937 random(12);
         for (unsigned char& b : r)
             b = static_cast<unsigned char>(random());
         // Sets the version after the random fill, so the expected reason is known whatever the
         // other bytes hold: 0x9C is 156.
         r[0] = 0x9C;
     },
     "of version 156, not 2"},
    {"version 0", [](Bytes& r) { r[0] = 0; }, "of version 0, not 2"},
    {"version 1", [](Bytes& r) { r[0] = 1; }, "of version 1, not 2"},
    {"version 3", [](Bytes& r) { r[0] = 3; }, "of version 3, not 2"},
    {"version 255", [](Bytes& r) { r[0] = 255; }, "of version 255, not 2"},
    {"cut to 100 bytes", [](Bytes& r) { r.resize(100); }, "100 bytes long, not 1936"},
    {"cut by one byte", [](Bytes& r) { r.pop_back(); }, "1935 bytes long, not 1936"},
    {"empty", [](Bytes& r) { r.clear(); }, "0 bytes long, not 1936"},
    {"one byte too long", [](Bytes& r) { r.push_back(0); }, "longer than the 1936 bytes of a profile"},
    {"full screen neither on nor off", [](Bytes& r) { r[1] = 2; }, "a setting that is neither on nor off"},
    {"sound neither on nor off", [](Bytes& r) { r[2] = 0x80; }, "a setting that is neither on nor off"},
    {"kind out of range", [](Bytes& r) { r[3] = 3; r[4] = 1; }, "a kind or difficulty that does not exist"},
    {"negative kind", [](Bytes& r) { r[3] = 0xFF; }, "a kind or difficulty that does not exist"},
    {"difficulty out of range", [](Bytes& r) { r[3] = 2; r[4] = 0x80; },
     "a kind or difficulty that does not exist"},
    {"unterminated player name", [](Bytes& r) { std::memset(&r[5], 'A', 65); }, "a name that does not end"},
    {"unterminated last best name", [](Bytes& r) { std::memset(&r[nameOffset(26)], 'B', 65); },
     "a name that does not end"},
    {"quiet NaN", [](Bytes& r) { setTime(r, std::numeric_limits<float>::quiet_NaN()); },
     "a best time that no clock shows"},
    {"NaN with a payload", [](Bytes& r) { setTime(r, floatFromBits(0xFFC01234u)); },
     "a best time that no clock shows"},
    {"signalling NaN", [](Bytes& r) { setTime(r, floatFromBits(0x7F800001u)); }, "a best time that no clock shows"},
    {"plus infinity", [](Bytes& r) { setTime(r, std::numeric_limits<float>::infinity()); },
     "a best time that no clock shows"},
    {"minus infinity", [](Bytes& r) { setTime(r, -std::numeric_limits<float>::infinity()); },
     "a best time that no clock shows"},
    {"minus one", [](Bytes& r) { setTime(r, -1.0f); }, "a best time that no clock shows"},
    {"smallest negative", [](Bytes& r) { setTime(r, -std::numeric_limits<float>::denorm_min()); },
     "a best time that no clock shows"},
    {"1e30", [](Bytes& r) { setTime(r, 1e30f); }, "a best time that no clock shows"},
    {"largest float", [](Bytes& r) { setTime(r, std::numeric_limits<float>::max()); },
     "a best time that no clock shows"},
    {"just above 99999 hours", [](Bytes& r) { setTime(r, std::nextafter(longest, 1e30f)); },
     "a best time that no clock shows"},
};

class RefusedProfile : public ProfileStore, public ::testing::WithParamInterface<BadRecord> {};

// Refused whole, never half read: the fresh record is used, one line names
// the file and the reason, the value is kept beside it as ".bad" byte for
// byte, and the fresh record saved at the end does not overwrite it.
TEST_P(RefusedProfile, IsSetAsideWholeWithOneLineAndAFreshRecordIsUsed)
{
    // The record differs from a fresh one in its sound, name and first time. If any of these were
    // taken over before the refusal, the comparison with the fresh record would fail.
    Bytes record = freshRecord();
    record[2] = 0;
    std::memcpy(&record[5], "Zed", 4);
    putFloat(record, timeOffset(0), 83.5f);
    GetParam().change(record);
    store(record);
    const std::string value = folder + "/Software/Ketterby/Settings/Umbergrid";
    // The capture spans the constructor and the destructor, so the one expected line also shows
    // that the closing save says nothing.
    testing::internal::CaptureStderr();
    {
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), freshRecord());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "umbergrid: cannot use the profile \"" + value + "\": " + GetParam().reason + "; it is kept as \"" +
                        value + ".bad\" and a fresh one is used\n");
    EXPECT_EQ(fileContents(value + ".bad"), record) << "the refused value was not kept whole";
    // The closing save has put the fresh record under the original name, while the refused one
    // stays in the ".bad" file checked above.
    EXPECT_EQ(stored(), freshRecord());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedProfile, ::testing::ValuesIn(badRecords),
                         [](const ::testing::TestParamInfo<BadRecord>& info) {
                             // Test names may hold only letters and digits here, so the rest is
                             // dropped: "cut by one byte" becomes "cutbyonebyte". The names in the
                             // table must still differ from one another after this.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// What a record the game wrote may hold is taken exactly as stored: names
// that end anywhere in their fields with bytes after them, empty places,
// the longest time, and what fileBestTime files, however long the name or
// the time.
TEST_F(ProfileStore, EveryRecordTheGameWritesReadsBackExactly)
{
    Bytes record = freshRecord();
    std::memcpy(&record[5], "Zed", 4);
    // "Zed" and its terminator take 4 of the 65 bytes and the 61 others are filled, so a name
    // counts as ended wherever its first zero byte lies.
    std::memset(&record[5 + 4], 'q', 61);
    // "Anonymous" with its terminator takes 10 bytes, which leaves 55 to fill.
    std::memset(&record[nameOffset(3) + 10], 'r', 55);
    // The limit itself is still accepted; only the next float above it is refused.
    putFloat(record, timeOffset(0), longest);
    putFloat(record, timeOffset(1), 0.0f);
    putFloat(record, timeOffset(2), 83.25f);
    store(record);
    testing::internal::CaptureStderr();
    {
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), record);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    std::mt19937 random(29);
    // Longer than the 65-byte name field, so filing has to cut it and still leave room for a
    // terminator. Otherwise the next load would refuse the record for a name that does not end.
    const std::string longName(80, 'L');
    Bytes written;
    {
        PlayerProfile profile;
        for (int game = 0; game < 200; ++game) {
            profile.kind = static_cast<int8_t>(random() % 3);
            profile.difficulty = static_cast<int8_t>(random() % 3);
            // Times run from 0 to 49999.875 seconds in eighths, which a float holds exactly. Many
            // miss the places as these fill with faster games, so filing is also tried with times
            // that do not qualify.
            const float elapsed = static_cast<float>(random() % 400000) / 8.0f;
            fileBestTime(profile, elapsed, game % 7 == 0 ? longName.c_str() : "");
        }
        // A game played for longer than any clock shows, into an empty place.
        profile.kind = 1;
        profile.difficulty = 1;
        // A time of 0 marks the place as empty, not as a result that cannot be beaten, so even a
        // very slow game can be filed there.
        profile.bestTimes[PlayerProfile::bestTimeIndex(1, 1, 2)] = 0.0f;
        // 1e12 seconds is far above the longest accepted time. Stored as it is, it would make the
        // next load refuse the whole profile.
        fileBestTime(profile, 1e12f, "Patient");
        // Taken before the block ends, because the destructor then saves this state and the
        // profile loaded below must equal it.
        written = bytesOf(profile);
    }
    testing::internal::CaptureStderr();
    PlayerProfile back;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(bytesOf(back), written);
}

TEST_F(ProfileStore, AnUnreadableStoredValueGivesTheFreshRecordAndIsLeftAlone)
{
    const std::filesystem::path value =
        std::filesystem::path(folder) / "Software" / "Ketterby" / "Settings" / "Umbergrid";
    // A directory under the value's name can be neither read nor replaced as a file, so loading
    // and saving both fail.
    std::filesystem::create_directories(value); // a folder where the value should be
    testing::internal::CaptureStderr();
    {
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), freshRecord()) << "an unreadable value";
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // The first message comes from the constructor's read and the next from the destructor's save;
    // the block has to close before the captured text is fetched.
    EXPECT_NE(said.find("cannot read \"" + value.string() + "\": Is a directory"), std::string::npos) << said;
    EXPECT_NE(said.find("cannot save \"" + value.string() + "\": Is a directory"), std::string::npos) << said;
}

TEST_F(ProfileStore, SavesThatFailLoseNothingStoredAndSaySo)
{
    Bytes record = freshRecord();
    std::memcpy(&record[5], "Stored", 7);
    const std::string keyFolder = folder + "/Software/Ketterby/Settings";
    for (bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "read-only folder" : "full disk");
        // Stored before the storage is made unwritable, and again for the second round, so both
        // kinds of failure start from the same good record.
        store(record);
        testing::internal::CaptureStderr();
        {
            // Room for the messages, not for the record.
            std::optional<ReadOnlyFolder> readOnly;
            // The order of these declarations matters. Locals are destroyed in reverse, so the
            // profile, declared last, makes its closing save while the folder is still read-only
            // or the disk still full.
            std::optional<FullDisk> full;
            if (readOnlyFolder)
                readOnly.emplace(keyFolder);
            else
                full.emplace(1000);
            // 1000 bytes are fewer than the 1936 of a record, so on the full disk the save breaks
            // off partway, and the old value must still survive.
            PlayerProfile profile;
            std::strcpy(profile.playerName, "Changed");
            EXPECT_FALSE(profile.save());
        } // and the save on destruction fails the same way
        const std::string said = testing::internal::GetCapturedStderr();
        // Read after the block, when the limits are lifted and both failed saves are over.
        EXPECT_EQ(stored(), record);
        const std::string line = "umbergrid: cannot save \"" + keyFolder + "/Umbergrid\": ";
        EXPECT_NE(said.find(line), std::string::npos) << said;
        EXPECT_NE(said.find("what was stored before is kept"), std::string::npos) << said;
    }
}

TEST_F(ProfileStore, SettingsValuesAreKeptPerMakerWithNullNamesAsNULL)
{
    const unsigned char data[3] = {1, 2, 3};
    // Two null strings serve as maker and value name. Both are written as the text "NULL", which
    // the direct read below confirms with the full key.
    ASSERT_TRUE(writeSettingsValue(KtString(), KtString(), data, sizeof data));
    unsigned char back[8] = {};
    std::size_t length = 0;
    ASSERT_TRUE(readStoredValue("Software\\NULL\\Settings\\", "NULL", back, sizeof back, &length));
    EXPECT_EQ(length, sizeof data);
    EXPECT_EQ(std::memcmp(back, data, sizeof data), 0);

    unsigned char viaHelper[8] = {};
    // Asking for the text "NULL" finds the value stored under null names, so the two share one
    // place in the store.
    EXPECT_TRUE(readSettingsValue(KtString::fromText("NULL"), KtString::fromText("NULL"),
                                  viaHelper, sizeof viaHelper));
    EXPECT_EQ(std::memcmp(viaHelper, data, sizeof data), 0);
    // The value name is the same but the maker is not, so nothing is found: the maker is part of
    // the key.
    EXPECT_FALSE(readSettingsValue(KtString::fromText("Other"), KtString::fromText("NULL"),
                                   viaHelper, sizeof viaHelper));
}

} // namespace
