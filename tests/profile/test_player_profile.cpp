// Tests of the player profile: the stored byte layout, the fresh record, the
// round trip through the per-user store, and the repairs made to stored
// records that are short, of another version or out of range.
#include "profile/player_profile.h"

#include "platform/settings_store.h"
#include "tests/profile/own_settings_folder.h"
#include "tests/support/unwritable_storage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

const char* const profileKey = "Software\\Ketterby\\Settings\\";
const char* const profileValue = "Umbergrid";
// The fields add up to this size: 5 single bytes, a 65-byte player name, 27 best names of 65 bytes
// (1755), 3 reserved bytes and 27 floats of 4 bytes (108) make 1936.
constexpr std::size_t recordSize = 1936;

// Valid for i from 0 to 26; the last name starts at 1760 and ends at byte 1824, just before the
// reserved bytes.
std::size_t nameOffset(int i) { return 70 + 65 * static_cast<std::size_t>(i); }
// The three reserved bytes 1825 to 1827 bring the first time to 1828, a multiple of 4.
std::size_t timeOffset(int i) { return 1828 + 4 * static_cast<std::size_t>(i); }

// Copies the float's bytes instead of writing through a cast pointer, which would break the
// aliasing rules. The four bytes from offset on must lie inside the vector.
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
    // The zero fill also supplies the reserved bytes, the options that are off and the terminator
    // of each name, so the copies below move only the nine letters.
    Bytes bytes(recordSize, 0);
    bytes[0] = 2;
    bytes[2] = 1;
    std::memcpy(&bytes[5], "Anonymous", 9);
    for (int i = 0; i < 27; ++i) {
        std::memcpy(&bytes[nameOffset(i)], "Anonymous", 9);
        // Each group of three places gets 36000, 72000 and 108000 seconds, which is 10, 20 and 30
        // hours.
        putFloat(bytes, timeOffset(i), 36000.0f * static_cast<float>(i % 3 + 1));
    }
    return bytes;
}

// Takes the raw object, so a comparison also covers what the fields don't show: bytes behind a
// name's terminator and the reserved bytes.
Bytes bytesOf(const PlayerProfile& profile)
{
    Bytes bytes(recordSize);
    std::memcpy(bytes.data(), static_cast<const void*>(&profile), recordSize);
    return bytes;
}

// Both helpers go straight to the store without a PlayerProfile, so a test can plant bytes that
// the class would not write and can check what it really wrote.
class ProfileStore : public OwnSettingsFolder {
protected:
    static void store(const Bytes& bytes)
    {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(writeStoredValue(profileKey, profileValue, bytes.data(), bytes.size()));
    }
    static Bytes stored()
    {
        // The 64 spare bytes give a value that is somewhat too long room to be read whole, so its
        // true length shows up in the comparison.
        Bytes bytes(recordSize + 64);
        std::size_t length = 0;
        // An empty result therefore means either that nothing could be read or that a value of
        // length zero is stored.
        if (!readStoredValue(profileKey, profileValue, bytes.data(), bytes.size(), &length))
            return Bytes();
        bytes.resize(length);
        return bytes;
    }
};

TEST_F(ProfileStore, FirstRunGivesTheFreshRecordAndStoresItOnDestruction)
{
    {
        // The inner scope matters: the profile has to be destroyed before the last check, because
        // its destructor does the saving.
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), freshRecord());
        EXPECT_EQ(profile.soundOption, 1);
        EXPECT_EQ(profile.fullScreenOption, 0);
        EXPECT_EQ(profile.kind, 0);
        EXPECT_EQ(profile.difficulty, 0);
        EXPECT_STREQ(profile.playerName, "Anonymous");
        const int slowest = PlayerProfile::bestTimeIndex(2, 1, 2);
        EXPECT_STREQ(profile.bestNames[slowest], "Anonymous");
        EXPECT_EQ(profile.bestTimes[slowest], 108000.0f);
        EXPECT_TRUE(stored().empty()) << "nothing is stored before the first save";
    }
    EXPECT_EQ(stored(), freshRecord());
}

TEST_F(ProfileStore, FieldsLieAtTheirOffsetsInTheStoredValue)
{
    {
        // Each option set below differs from its fresh value, so a field that was not written, or
        // was written elsewhere, shows up in the stored bytes.
        PlayerProfile profile;
        profile.fullScreenOption = 1;
        profile.soundOption = 0;
        profile.kind = 2;
        profile.difficulty = 1;
        std::strcpy(profile.playerName, "Player");
        const int i = PlayerProfile::bestTimeIndex(1, 2, 1);
        // 16 is 9 * 1 + 3 * 2 + 1. The offsets checked below rely on this index.
        EXPECT_EQ(i, 16);
        std::strcpy(profile.bestNames[i], "Quick");
        profile.bestTimes[i] = 83.5f;
        EXPECT_TRUE(profile.save());
    }
    const Bytes bytes = stored();
    // This has to stop the test, because stored() may return an empty vector and the lines below
    // index into it.
    ASSERT_EQ(bytes.size(), recordSize);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 2);
    EXPECT_EQ(bytes[4], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[5]), "Player");
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[nameOffset(16)]), "Quick");
    // 83.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(getFloat(bytes, timeOffset(16)), 83.5f);
    // The neighbouring place still holds its fresh time (15 % 3 is 0, so 36000), which shows that
    // the write stayed within its own four bytes.
    EXPECT_EQ(getFloat(bytes, timeOffset(15)), 36000.0f);
}

TEST_F(ProfileStore, StoredRecordIsTakenWholeAndWrittenBackUnchanged)
{
    Bytes record = freshRecord();
    record[1] = 1;  // full screen
    record[2] = 0;  // silent
    record[3] = 1;  // Random
    record[4] = 2;  // Hard
    // Four bytes include the terminator. The tail \"ymous\" of the fresh name stays behind it and
    // must survive loading and saving as well.
    std::memcpy(&record[5], "Zed", 4);
    record[5 + 40] = 'x';                // a leftover after the name's terminator
    record[1825] = 0xAB;                 // reserved bytes
    record[1827] = 0xCD;
    putFloat(record, timeOffset(26), 0.0f); // an empty place
    store(record);
    {
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), record);
    }
    // By now the destructor has saved, so this shows that a valid record passes through load and
    // save without any byte being tidied up.
    EXPECT_EQ(stored(), record);
}

TEST_F(ProfileStore, OtherVersionsGiveTheFreshRecord)
{
    for (unsigned char version : {0, 1, 3, 255}) {
        SCOPED_TRACE(static_cast<int>(version));
        Bytes record = freshRecord();
        record[0] = version;
        // Sound off and another name make the record differ from the fresh one beyond its version,
        // so taking over any part of it would be noticed.
        record[2] = 0;
        std::memcpy(&record[5], "Zed", 4);
        store(record);
        // Its destructor writes the fresh record back at the end of each pass, which is why every
        // pass stores its own record first.
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), freshRecord());
    }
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

    Bytes expected = freshRecord();
    expected[1] = 1;
    expected[2] = 0;
    expected[3] = 1;
    expected[4] = 2;
    // Seven bytes include the terminator. The \"us\" left over from \"Anonymous\" stays behind it,
    // just as the strcpy above leaves it in the profile.
    std::memcpy(&expected[5], "Custom", 7);
    EXPECT_EQ(bytesOf(profile), expected);
}

// How a stored record is repaired before anything reads it.
struct MendCase {
    // Also becomes the test's name once its spaces are removed, so it must hold only letters,
    // digits and spaces and be unique without the spaces.
    const char* name;
    void (*change)(Bytes& record); // applied to a version-2 record before storing
    void (*expect)(Bytes& record); // applied to the same record to get the loaded one
};

// Kind and difficulty run from 0 to 2 and are repaired separately: in the first case kind 3
// becomes 0 while difficulty 1 stays. 0xFF and 0x80 are negative when read as signed bytes. The
// lambdas capture nothing, which lets them convert to the plain function pointers of MendCase.
const MendCase mendCases[] = {
    {"kind out of range", [](Bytes& r) { r[3] = 3; r[4] = 1; }, [](Bytes& r) { r[3] = 0; }},
    {"negative kind", [](Bytes& r) { r[3] = 0xFF; }, [](Bytes& r) { r[3] = 0; }},
    {"difficulty out of range", [](Bytes& r) { r[3] = 2; r[4] = 0x80; }, [](Bytes& r) { r[4] = 0; }},
    {"unterminated names",
     [](Bytes& r) {
         std::memset(&r[5], 'A', 65);
         // The 27 names lie back to back, so a single fill of 1755 bytes leaves none of them a
         // terminator.
         std::memset(&r[nameOffset(0)], 'B', 65 * 27);
     },
     [](Bytes& r) {
         // Only the last byte of the field is given up, so 64 letters of the name remain.
         r[5 + 64] = 0;
         for (int i = 0; i < 27; ++i)
             r[nameOffset(i) + 64] = 0;
     }},
    // A name that ends within its field keeps every byte after its end,
    // the field's last byte too.
    {"terminated names with bytes up to the end of the field",
     [](Bytes& r) {
         // \"Zed\" and its terminator take 4 bytes and the other 61 fill the field. Likewise,
         // \"Anonymous\" with its terminator takes 10 and leaves 55.
         std::memset(&r[5 + 4], 'q', 61);
         std::memset(&r[nameOffset(3) + 10], 'r', 55);
     },
     [](Bytes&) {}},
};

class MendedProfile : public ProfileStore, public ::testing::WithParamInterface<MendCase> {};

TEST_P(MendedProfile, IsMadeSafeAndOtherwiseKeptAsStored)
{
    Bytes record = freshRecord();
    // Makes the record differ from the fresh one, so discarding it instead of repairing it would
    // fail the comparison.
    record[2] = 0;
    std::memcpy(&record[5], "Zed", 4);
    GetParam().change(record);
    store(record);
    // Runs only after the changed record is stored, turning the same bytes into the expected
    // result. Whatever expect leaves alone must therefore load exactly as change left it.
    GetParam().expect(record);
    PlayerProfile profile;
    EXPECT_EQ(bytesOf(profile), record);
}

INSTANTIATE_TEST_SUITE_P(Cases, MendedProfile, ::testing::ValuesIn(mendCases),
                         [](const ::testing::TestParamInfo<MendCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so \"kind out of range\" becomes \"kindoutofrange\".
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (*p != ' ')
                                     name += *p;
                             return name;
                         });

// Copying the bits makes it possible to build particular NaNs, which no arithmetic or literal
// gives reliably.
float floatFromBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Stored best times that no clock could have produced, and what the loaded
// record holds instead: an empty place (0) for what is not a number of
// seconds, 99999 hours for what is too long to show.
struct StoredTimeCase {
    const char* what;
    float stored;
    float loaded;
};

// The product 359996400 lies midway between two floats, which are 32 apart at this size, and
// rounds to 359996416. The table uses this rounded value for its boundary cases.
const float longest = 99999.0f * 3600.0f;

// NaN compares false with every number, so a check for \"below 0\" or \"above the longest\" alone
// would let it through; hence the several forms of it. The values on both sides of each limit pin
// down where it lies.
const StoredTimeCase storedTimeCases[] = {
    {"quiet NaN", std::numeric_limits<float>::quiet_NaN(), 0.0f},
    {"NaN with a payload", floatFromBits(0xFFC01234u), 0.0f},
    {"signalling NaN", floatFromBits(0x7F800001u), 0.0f},
    {"plus infinity", std::numeric_limits<float>::infinity(), 0.0f},
    {"minus infinity", -std::numeric_limits<float>::infinity(), 0.0f},
    {"minus one", -1.0f, 0.0f},
    {"smallest negative", -std::numeric_limits<float>::denorm_min(), 0.0f},
    {"1e30", 1e30f, longest},
    {"largest float", std::numeric_limits<float>::max(), longest},
    {"just above 99999 hours", std::nextafter(longest, 1e30f), longest},
    {"exactly 99999 hours", longest, longest},
    {"an ordinary time", 83.25f, 83.25f},
    {"an empty place", 0.0f, 0.0f},
    {"the fresh third place", 108000.0f, 108000.0f},
};

TEST_F(ProfileStore, StoredBestTimesAreMadeUsableAndTheRestKeptAsStored)
{
    static_assert(sizeof storedTimeCases / sizeof storedTimeCases[0] <= 27, "one place per case");
    Bytes record = freshRecord();
    record[2] = 0;
    std::memcpy(&record[5], "Zed", 4);
    record[1826] = 0x77;
    // Copied before the times are changed, so the places after the last case keep their fresh
    // times in both records.
    Bytes expected = record;
    int i = 0;
    for (const StoredTimeCase& c : storedTimeCases) {
        putFloat(record, timeOffset(i), c.stored);
        putFloat(expected, timeOffset(i), c.loaded);
        ++i;
    }
    store(record);
    PlayerProfile profile;
    i = 0;
    for (const StoredTimeCase& c : storedTimeCases) {
        SCOPED_TRACE(c.what);
        // Checked one by one so that a failure names its case. The comparison of all bytes below
        // is stricter, since it would also tell -0.0 from 0.0.
        EXPECT_EQ(getFloat(bytesOf(profile), timeOffset(i)), c.loaded);
        ++i;
    }
    EXPECT_EQ(bytesOf(profile), expected);
    // Whatever was stored, every time can be turned into whole seconds.
    for (float time : profile.bestTimes)
        EXPECT_TRUE(time >= 0.0f && time <= 2147483647.0f) << time;
}

TEST_F(ProfileStore, ShortRecordTakesTheMissingBytesFromTheFreshRecord)
{
    // The 100 bytes end 30 bytes into the first best name. The fresh record supplies zeros from
    // there on, so that name ends after its 30 stored letters.
    Bytes record(100, 0x5A);
    record[0] = 2;
    // The filler 0x5A would be out of range for kind and difficulty and would be reset, so both
    // get valid values. Bytes 1 and 2 keep the filler and are expected back unchanged.
    record[3] = 1;
    record[4] = 1;
    record[69] = 0; // the player's name ends inside the stored part
    store(record);
    PlayerProfile profile;

    Bytes expected = freshRecord();
    std::memcpy(expected.data(), record.data(), record.size());
    EXPECT_EQ(bytesOf(profile), expected);
    EXPECT_EQ(profile.bestTimes[0], 36000.0f);
}

TEST_F(ProfileStore, UnusableStoredValuesGiveTheFreshRecord)
{
    Bytes tooLong = freshRecord();
    tooLong[2] = 0;
    // One byte too many is enough for rejection, although the first 1936 bytes would make a valid
    // record.
    tooLong.resize(recordSize + 1, 0);
    Bytes empty;
    for (const Bytes& value : {tooLong, empty}) {
        SCOPED_TRACE(value.size());
        store(value);
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), freshRecord());
    }
}

TEST_F(ProfileStore, RandomOrUnreadableStoredValuesGiveTheFreshRecord)
{
    // The fixed seed gives the same noise on every run, since the standard defines this
    // generator's output exactly.
    std::mt19937 random(12);
    Bytes noise(recordSize);
    for (unsigned char& b : noise)
        b = static_cast<unsigned char>(random());
    noise[0] = 0x9C; // not version 2
    store(noise);
    {
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), freshRecord()) << "random bytes";
    }

    const std::filesystem::path value =
        std::filesystem::path(folder) / "Software" / "Ketterby" / "Settings" / "Umbergrid";
    // The profile above saved a file here on destruction, and a directory cannot be created while
    // that file exists.
    std::filesystem::remove(value);
    std::filesystem::create_directory(value); // a folder where the value should be
    // Capturing starts before the profile is built and ends after it is destroyed, so it holds
    // both the message about reading and the one about saving.
    testing::internal::CaptureStderr();
    {
        PlayerProfile profile;
        EXPECT_EQ(bytesOf(profile), freshRecord()) << "an unreadable value";
    }
    const std::string said = testing::internal::GetCapturedStderr();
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
        store(record);
        testing::internal::CaptureStderr();
        {
            // Room for the messages, not for the record.
            std::optional<ReadOnlyFolder> readOnly;
            // Both guards are declared before the profile and are therefore destroyed after it, so
            // the destructor's save still meets the failure. The optionals let just one of them
            // take effect in each pass.
            std::optional<FullDisk> full;
            if (readOnlyFolder)
                readOnly.emplace(keyFolder);
            else
                full.emplace(1000);
            PlayerProfile profile;
            std::strcpy(profile.playerName, "Changed");
            EXPECT_FALSE(profile.save());
        } // and the save on destruction fails the same way
        const std::string said = testing::internal::GetCapturedStderr();
        // The guards are gone by now, so this reads the store under normal conditions.
        EXPECT_EQ(stored(), record);
        const std::string line = "umbergrid: cannot save \"" + keyFolder + "/Umbergrid\": ";
        EXPECT_NE(said.find(line), std::string::npos) << said;
        EXPECT_NE(said.find("what was stored before is kept"), std::string::npos) << said;
    }
}

TEST_F(ProfileStore, SettingsValuesAreKeptPerMakerWithNullNamesAsNULL)
{
    const unsigned char data[3] = {1, 2, 3};
    ASSERT_TRUE(writeSettingsValue(KtString(), KtString(), data, sizeof data));
    // Larger than the data, so a length of 3 comes from the stored value and not from the buffer's
    // size.
    unsigned char back[8] = {};
    std::size_t length = 0;
    ASSERT_TRUE(readStoredValue("Software\\NULL\\Settings\\", "NULL", back, sizeof back, &length));
    EXPECT_EQ(length, sizeof data);
    EXPECT_EQ(std::memcmp(back, data, sizeof data), 0);

    unsigned char viaHelper[8] = {};
    // The text \"NULL\" leads to the same value that null names wrote, so the two cannot be told
    // apart in the store.
    EXPECT_TRUE(readSettingsValue(KtString::fromText("NULL"), KtString::fromText("NULL"),
                                  viaHelper, sizeof viaHelper));
    EXPECT_EQ(std::memcmp(viaHelper, data, sizeof data), 0);
    // The value's name is the same and only the maker differs, so this fails only if makers are
    // kept apart.
    EXPECT_FALSE(readSettingsValue(KtString::fromText("Other"), KtString::fromText("NULL"),
                                   viaHelper, sizeof viaHelper));
}

} // namespace
