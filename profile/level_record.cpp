// The record of the levels past the profile's: its fresh state, its stored
// form with the checks on load, and where a level's best places are kept.
#include "profile/level_record.h"

#include "platform/settings_store.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Keeps the later levels' best places in a record of their own and joins them to the profile's, so
// callers need not know which of the two holds a level. Loading reads a bounded value, decodes it
// into a scratch record and sets a refused one aside; saving encodes the whole record and writes
// it. Encoding, decoding and resetting share one walk over the places. levelInForce, chooseLevel
// and bestPlacesOf then pick between profile and record by the same test, isLaterLevel.
const char* const recordKey = "Software\\Ketterby\\Settings\\";
const char* const recordValue = "UmbergridLevels";
constexpr uint8_t noLevel = 255;

// Room for a value a little longer than any this game writes.
constexpr std::size_t readCapacity = levelRecordSize + 16;

// The first later level, of value recordLevelCount, gives 0. Call it only for a level that passes
// isLaterLevel; an earlier one would give a negative index.
int laterIndex(Difficulty level) { return static_cast<int>(level) - recordLevelCount; }

// Takes a plain int so that -1 or an unchecked stored byte can be tested before it is used as a
// level.
bool isLaterLevel(int value) { return value >= recordLevelCount && value < difficultyCount; }

void refuse(const char* problem)
{
    std::string place, aside;
    if (setStoredValueAside(recordKey, recordValue, place, aside))
        std::fprintf(stderr, "umbergrid: cannot use the best times \"%s\": %s; they are kept as \"%s\" and fresh ones are used\n",
                     place.c_str(), problem, aside.c_str());
    else
        std::fprintf(stderr, "umbergrid: cannot use the best times \"%s\": %s; they cannot be set aside (%s) and fresh ones are used\n",
                     place.c_str(), problem, std::strerror(errno));
}

// Walks every place of the record with its name field and its time.
template <class Visit>
void forEachPlace(Visit visit)
{
    // This nesting is also the order of the stored places, since encoding and decoding step a
    // pointer along with it. Another order would give stored times to the wrong levels.
    for (int kind = 0; kind < 3; ++kind)
        for (int level = 0; level < laterLevelCount; ++level)
            for (int place = 0; place < 3; ++place)
                visit(kind, level, place);
}

} // namespace

LevelRecord::LevelRecord() { resetBestTimes(); }

void LevelRecord::resetBestTimes()
{
    forEachPlace([&](int kind, int level, int place) {
        // setProfileName leaves the bytes after the terminator alone, and encoding copies the
        // whole field, so the rest of a longer old name would otherwise be stored.
        std::memset(bestNames[kind][level][place], 0, profileNameSize);
        setProfileName(bestNames[kind][level][place], freshBestName);
        bestTimes[kind][level][place] = freshBestTimes[place];
    });
}

void encodeLevelRecord(const LevelRecord& record, uint8_t (&bytes)[levelRecordSize])
{
    bytes[0] = levelRecordVersion;
    // A choice outside the later levels is stored as noLevel, so decoding does not refuse the
    // value for it.
    bytes[1] = isLaterLevel(record.chosenLevel) ? static_cast<uint8_t>(record.chosenLevel) : noLevel;
    uint8_t* at = bytes + 2;
    forEachPlace([&](int kind, int level, int place) {
        std::memcpy(at, record.bestNames[kind][level][place], profileNameSize);
        // Copied bytewise because the times are not aligned: the first lies at 2 + 65 = 67, and
        // the next place starts at 71.
        std::memcpy(at + profileNameSize, &record.bestTimes[kind][level][place], sizeof(float));
        at += profileNameSize + sizeof(float);
    });
}

bool decodeLevelRecord(const uint8_t* bytes, std::size_t size, LevelRecord& record, const char** problem)
{
    const char* refusal = nullptr;
    // Filled apart from the caller's record, so a fault found halfway through leaves no mixture of
    // read and fresh places.
    LevelRecord read;
    if (size != levelRecordSize)
        refusal = "they are not of the size this game writes";
    else if (bytes[0] != levelRecordVersion)
        refusal = "they are of an unknown version";
    else if (bytes[1] != noLevel && !isLaterLevel(bytes[1]))
        refusal = "they name a level that does not exist";
    else {
        read.chosenLevel = bytes[1] == noLevel ? -1 : static_cast<int8_t>(bytes[1]);
        const uint8_t* at = bytes + 2;
        // The walk does not stop at a fault; it goes on through the remaining places, and the last
        // fault found is the one reported.
        forEachPlace([&](int kind, int level, int place) {
            float time;
            std::memcpy(&time, at + profileNameSize, sizeof time);
            if (std::memchr(at, '\0', profileNameSize) == nullptr)
                refusal = "a name does not end";
            else if (!std::isfinite(time) || time < 0.0f || time > longestBestTime)
                refusal = "a best time is one no clock shows";
            std::memcpy(read.bestNames[kind][level][place], at, profileNameSize);
            read.bestTimes[kind][level][place] = time;
            at += profileNameSize + sizeof(float);
        });
    }
    if (problem)
        *problem = refusal;
    record = refusal ? LevelRecord() : read;
    return refusal == nullptr;
}

LevelRecord loadLevelRecord()
{
    static uint8_t stored[readCapacity];
    std::size_t length = 0;
    bool tooLong = false;
    LevelRecord record;
    // A value up to 16 bytes too long still fits the buffer and is refused by the size check in
    // decodeLevelRecord; a longer one is reported through tooLong. Both give the same reason.
    if (!readStoredValue(recordKey, recordValue, stored, sizeof stored, &length, &tooLong)) {
        if (tooLong)
            refuse("they are not of the size this game writes");
        return record;
    }
    const char* problem = nullptr;
    if (!decodeLevelRecord(stored, length, record, &problem))
        refuse(problem);
    return record;
}

bool saveLevelRecord(const LevelRecord& record)
{
    static uint8_t bytes[levelRecordSize];
    encodeLevelRecord(record, bytes);
    return writeStoredValue(recordKey, recordValue, bytes, sizeof bytes);
}

Difficulty levelInForce(const PlayerProfile& profile, const LevelRecord& record)
{
    return static_cast<Difficulty>(isLaterLevel(record.chosenLevel) ? record.chosenLevel : profile.difficulty);
}

void chooseLevel(PlayerProfile& profile, LevelRecord& record, Difficulty level)
{
    const int value = static_cast<int>(level);
    // A later level leaves profile.difficulty alone, so the profile still names the last of its
    // own levels chosen. A value that is no level at all changes nothing.
    if (isLaterLevel(value)) {
        record.chosenLevel = static_cast<int8_t>(value);
    } else if (isDifficulty(value)) {
        profile.difficulty = static_cast<int8_t>(value);
        // Without this, levelInForce would go on returning the later level chosen before.
        record.chosenLevel = -1;
    }
}

BestPlaces bestPlacesOf(PlayerProfile& profile, LevelRecord& record, int kind, Difficulty level)
{
    if (isLaterLevel(static_cast<int>(level)))
        return {record.bestNames[kind][laterIndex(level)], record.bestTimes[kind][laterIndex(level)]};
    // The three places of a kind and level lie side by side, so the first index is enough: kind 1
    // and slot 2 give (1 * 3 + 2) * 3 = 15, and the places are 15 to 17. The pointers lead into
    // the caller's own profile or record, so writing through them changes it.
    const int first = PlayerProfile::bestTimeIndexOf(kind, level, 0);
    return {&profile.bestNames[first], &profile.bestTimes[first]};
}
