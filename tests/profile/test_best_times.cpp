// Tests of the best-time rules: which solving times earn a place, how a new
// time is filed among the three of its kind and difficulty, and what the
// menu shows and what qualifies when a profile was stored with broken times.
#include "profile/best_times.h"

#include "base/utilities.h"
#include "tests/profile/own_settings_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const PlayerProfile& profile)
{
    Bytes bytes(profileRecordSize);
    std::memcpy(bytes.data(), static_cast<const void*>(&profile), profileRecordSize);
    return bytes;
}

// A best time as the menu shows it.
KtString shownAsInTheMenu(float seconds)
{
    return hoursMinutesSeconds(wholeSeconds(seconds));
}

struct Entry {
    const char* name;
    float time;
};

// A profile playing Random on Hard (places 15-17), its three places set.
void setPlaces(PlayerProfile& profile, const Entry (&places)[3])
{
    profile.kind = 1;
    profile.difficulty = 2;
    for (int place = 0; place < 3; ++place) {
        const int i = PlayerProfile::bestTimeIndex(1, 2, place);
        setProfileName(profile.bestNames[i], places[place].name);
        profile.bestTimes[i] = places[place].time;
    }
}

// Every test builds profiles, which load and save themselves.
using BestTimes = OwnSettingsFolder;

struct QualifyCase {
    float third;
    float elapsed;
    bool qualifies;
};

TEST_F(BestTimes, QualifyAgainstTheThirdPlaceOrAnEmptyOne)
{
    const QualifyCase cases[] = {
        {108000.0f, 107999.5f, true},
        {108000.0f, 108000.0f, false}, // equal does not qualify
        {108000.0f, 108000.5f, false},
        {300.0f, 12.0f, true},
        {0.0f, 5000.0f, true},          // an empty third place takes any time
        {0.0f, 0.0f, true},
        {longestBestTime, 1e9f, false},
    };
    PlayerProfile profile;
    for (const QualifyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.third << " / " << c.elapsed);
        setPlaces(profile, {{"A", 10.0f}, {"B", 20.0f}, {"C", c.third}});
        EXPECT_EQ(qualifiesForBestTimes(profile, c.elapsed), c.qualifies);
        // Only the current combination counts.
        profile.difficulty = 1;
        EXPECT_EQ(qualifiesForBestTimes(profile, c.elapsed), c.elapsed < 108000.0f);
    }
}

struct FileCase {
    const char* what;
    Entry before[3];
    float elapsed;
    const char* name;
    Entry after[3];
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.what;
}

const std::string seventy(70, 'x');
const std::string sixtyFour(64, 'x');

const FileCase fileCases[] = {
    {"fastest", {{"A", 36000}, {"B", 72000}, {"C", 108000}}, 5000, "Ann",
     {{"Ann", 5000}, {"A", 36000}, {"B", 72000}}},
    {"second", {{"A", 36000}, {"B", 72000}, {"C", 108000}}, 50000, "Ann",
     {{"A", 36000}, {"Ann", 50000}, {"B", 72000}}},
    {"third", {{"A", 36000}, {"B", 72000}, {"C", 108000}}, 100000, "Ann",
     {{"A", 36000}, {"B", 72000}, {"Ann", 100000}}},
    {"equal to the first files after it", {{"A", 100}, {"B", 200}, {"C", 300}}, 100, "N",
     {{"A", 100}, {"N", 100}, {"B", 200}}},
    {"equal to the second files after it", {{"A", 100}, {"B", 200}, {"C", 300}}, 200, "N",
     {{"A", 100}, {"B", 200}, {"N", 200}}},
    {"empty first place is passed by the entry below it", {{"A", 0}, {"B", 200}, {"C", 300}}, 250,
     "N", {{"B", 200}, {"A", 0}, {"N", 250}}},
    {"empty second place is passed", {{"A", 100}, {"B", 0}, {"C", 300}}, 50, "N",
     {{"N", 50}, {"A", 100}, {"B", 0}}},
    {"empty third place is taken", {{"A", 100}, {"B", 200}, {"C", 0}}, 500, "N",
     {{"A", 100}, {"B", 200}, {"N", 500}}},
    {"empty name", {{"A", 100}, {"B", 200}, {"C", 300}}, 50, "", {{"", 50}, {"A", 100}, {"B", 200}}},
    {"null name", {{"A", 100}, {"B", 200}, {"C", 300}}, 50, nullptr, {{"", 50}, {"A", 100}, {"B", 200}}},
    {"name cut to 64 characters", {{"A", 100}, {"B", 200}, {"C", 300}}, 50, seventy.c_str(),
     {{sixtyFour.c_str(), 50}, {"A", 100}, {"B", 200}}},
    {"name taken literally", {{"A", 100}, {"B", 200}, {"C", 300}}, 250, "%s%n 100%",
     {{"A", 100}, {"B", 200}, {"%s%n 100%", 250}}},
};

class FilingBestTime : public OwnSettingsFolder, public testing::WithParamInterface<FileCase> {};

TEST_P(FilingBestTime, MovesTheEntryUpAndTouchesNothingElse)
{
    const FileCase& c = GetParam();
    PlayerProfile profile;
    std::strcpy(profile.playerName, "Before");
    // Leftovers after a terminator must survive the swaps where they are.
    std::memset(profile.bestNames[PlayerProfile::bestTimeIndex(1, 2, 2)], '#', profileNameSize);
    setPlaces(profile, c.before);
    PlayerProfile expected;
    std::memcpy(static_cast<void*>(&expected), static_cast<const void*>(&profile), profileRecordSize);
    setPlaces(expected, c.after);
    setProfileName(expected.playerName, c.name);

    const int filed = fileBestTime(profile, c.elapsed, c.name);
    const std::string filedName = c.name ? std::string(c.name).substr(0, 64) : "";
    int expectedPlace = 0;
    while (expectedPlace < 2 && !(c.after[expectedPlace].time == c.elapsed && filedName == c.after[expectedPlace].name))
        ++expectedPlace;
    EXPECT_EQ(filed, expectedPlace) << "the place it took";
    for (int place = 0; place < 3; ++place) {
        const int i = PlayerProfile::bestTimeIndex(1, 2, place);
        EXPECT_STREQ(profile.bestNames[i], c.after[place].name) << "place " << place;
        EXPECT_EQ(profile.bestTimes[i], c.after[place].time) << "place " << place;
        // The name fields travel whole with their entries.
        std::memcpy(expected.bestNames[i], profile.bestNames[i], profileNameSize);
    }
    EXPECT_STREQ(profile.playerName, c.name ? std::string(c.name).substr(0, 64).c_str() : "");
    EXPECT_EQ(bytesOf(profile), bytesOf(expected));

    // Named afterwards, as a time filed at once is when the player types a
    // name: that entry alone changes, and so does the next entry's name.
    nameBestTime(profile, filed, "Renamed");
    const int renamed = PlayerProfile::bestTimeIndex(1, 2, filed);
    setProfileName(expected.bestNames[renamed], "Renamed");
    setProfileName(expected.playerName, "Renamed");
    EXPECT_EQ(bytesOf(profile), bytesOf(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, FilingBestTime, testing::ValuesIn(fileCases),
                         [](const testing::TestParamInfo<FileCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// A profile stored with a broken or a good third place of Classic/Easy,
// loaded as the game loads it: what the menu then shows for that place, and
// whether a solving time of 500 seconds earns a place. A broken time gives
// the fresh table (the record is refused whole), never a half-mended one.
TEST_F(BestTimes, BrokenStoredThirdPlaceGivesTheFreshTable)
{
    const struct {
        float stored;
        const char* shown;
        bool qualifies;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), "30:00:00", true},
        {std::numeric_limits<float>::infinity(), "30:00:00", true},
        {-std::numeric_limits<float>::infinity(), "30:00:00", true},
        {-1.0f, "30:00:00", true},
        {1e30f, "30:00:00", true},
        {0.0f, "00:00:00", true},
        {400.0f, "00:06:40", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        {
            PlayerProfile stored;
            stored.resetBestTimes();
            stored.kind = 0;
            stored.difficulty = 0;
            stored.bestTimes[2] = c.stored;
        } // saved here
        PlayerProfile profile;
        EXPECT_STREQ(shownAsInTheMenu(profile.bestTimes[2]).c_str(), c.shown);
        EXPECT_EQ(qualifiesForBestTimes(profile, 500.0f), c.qualifies);
        EXPECT_STREQ(shownAsInTheMenu(profile.bestTimes[1]).c_str(), "20:00:00");
    }
}

// A game's time goes into the table of its own kind and level, whatever the
// profile has chosen since: the chosen table is neither asked nor changed.
TEST_F(BestTimes, AGameFilesUnderItsOwnKindAndLevel)
{
    PlayerProfile profile;
    profile.resetBestTimes();
    profile.kind = 0;
    profile.difficulty = 0;
    const int chosen = PlayerProfile::bestTimeIndex(0, 0, 0);
    const int own = PlayerProfile::bestTimeIndex(2, 2, 0);
    for (int place = 0; place < 3; ++place) {
        profile.bestTimes[chosen + place] = 10.0f; // nothing beats these
        profile.bestTimes[own + place] = 1000.0f;
    }
    EXPECT_TRUE(qualifiesForBestTimes(profile, PuzzleKind::Chaos, Difficulty::Hard, 500.0f));
    EXPECT_FALSE(qualifiesForBestTimes(profile, 500.0f));
    const int place = fileBestTime(profile, PuzzleKind::Chaos, Difficulty::Hard, 500.0f, "Own");
    EXPECT_EQ(place, 0);
    nameBestTime(profile, PuzzleKind::Chaos, Difficulty::Hard, place, "Renamed");
    EXPECT_EQ(profile.bestTimes[own], 500.0f);
    EXPECT_STREQ(profile.bestNames[own], "Renamed");
    for (int place = 0; place < 3; ++place)
        EXPECT_EQ(profile.bestTimes[chosen + place], 10.0f) << "the chosen table changed";
}

} // namespace
