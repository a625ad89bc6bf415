// The player profile's fresh record, its loading with the checks that refuse
// a stored value the game did not write, and its saving to the per-user
// store.
#include "profile/player_profile.h"

#include "platform/settings_store.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

static_assert(std::is_standard_layout<PlayerProfile>::value, "the record is plain data");
static_assert(std::numeric_limits<float>::is_iec559, "best times are IEEE single precision");

namespace {

const char* const makerName = "Ketterby";
const char* const productName = "Umbergrid";
constexpr uint8_t recordVersion = 2;

const char* textOrNull(const KtString& text)
{
    return text.text() ? text.text() : "NULL";
}

KtString settingsKey(const KtString& maker)
{
    return KtString("Software\\%s\\Settings\\", textOrNull(maker));
}

bool nameEnds(const unsigned char* field)
{
    return std::memchr(field, '\0', profileNameSize) != nullptr;
}

// A time the clock can have shown: whole seconds up to longestBestTime, or
// 0 for an empty place.
bool usableTime(const unsigned char* bytes)
{
    float time;
    std::memcpy(&time, bytes, sizeof time);
    return std::isfinite(time) && time >= 0.0f && time <= longestBestTime;
}

// Why a stored value is no record the game wrote, in a few words; empty when
// it is one. The game indexes its tables by kind and difficulty, reads names
// as terminated text and turns best times into whole seconds: a record it
// cannot trust in any of these is not used at all.
std::string recordFault(const unsigned char* record, std::size_t length)
{
    if (length != profileRecordSize)
        return std::to_string(length) + " bytes long, not " + std::to_string(profileRecordSize);
    if (record[offsetof(PlayerProfile, version)] != recordVersion)
        return "of version " + std::to_string(record[0]) + ", not " + std::to_string(recordVersion);
    if (record[offsetof(PlayerProfile, fullScreenOption)] > 1 || record[offsetof(PlayerProfile, soundOption)] > 1)
        return "a setting that is neither on nor off";
    if (record[offsetof(PlayerProfile, kind)] > 2 || record[offsetof(PlayerProfile, difficulty)] >= recordLevelCount)
        return "a kind or difficulty that does not exist";
    if (!nameEnds(record + offsetof(PlayerProfile, playerName)))
        return "a name that does not end";
    for (int i = 0; i < bestTimeCount; ++i) {
        if (!nameEnds(record + offsetof(PlayerProfile, bestNames) + i * profileNameSize))
            return "a name that does not end";
        if (!usableTime(record + offsetof(PlayerProfile, bestTimes) + i * sizeof(float)))
            return "a best time that no clock shows";
    }
    return std::string();
}

} // namespace

void setProfileName(char (&field)[profileNameSize], const char* name)
{
    std::size_t length = name ? std::strlen(name) : 0;
    if (length > profileNameSize - 1)
        length = profileNameSize - 1;
    if (length > 0)
        std::memcpy(field, name, length);
    field[length] = '\0';
}

bool readSettingsValue(KtString maker, KtString valueName, void* buffer, std::size_t size,
                       std::size_t* bytesRead)
{
    return readStoredValue(settingsKey(maker).text(), textOrNull(valueName), buffer, size, bytesRead);
}

bool writeSettingsValue(KtString maker, KtString valueName, const void* buffer, std::size_t size,
                        StoreFailure* failure)
{
    return writeStoredValue(settingsKey(maker).text(), textOrNull(valueName), buffer, size, failure);
}

PlayerProfile::PlayerProfile()
{
    makeFresh();
    unsigned char stored[profileRecordSize];
    std::size_t length = 0;
    bool tooLong = false;
    const KtString key = settingsKey(KtString::fromText(makerName));
    if (!readStoredValue(key.text(), productName, stored, sizeof stored, &length, &tooLong)) {
        if (tooLong)
            refuseStored(KtString("longer than the %u bytes of a profile",
                                  static_cast<unsigned>(profileRecordSize)).text());
        return;
    }
    const std::string fault = recordFault(stored, length);
    if (!fault.empty()) {
        refuseStored(fault.c_str());
        return;
    }
    std::memcpy(static_cast<void*>(this), stored, profileRecordSize);
}

PlayerProfile::~PlayerProfile()
{
    save();
}

bool PlayerProfile::save(StoreFailure* failure)
{
    return writeSettingsValue(KtString::fromText(makerName), KtString::fromText(productName),
                              this, profileRecordSize, failure);
}

void PlayerProfile::makeFresh()
{
    std::memset(static_cast<void*>(this), 0, profileRecordSize);
    version = recordVersion;
    soundOption = 1;
    setProfileName(playerName, freshBestName);
    resetBestTimes();
}

void PlayerProfile::resetBestTimes()
{
    for (int kindValue = 0; kindValue < 3; ++kindValue) {
        for (int recordLevel = 0; recordLevel < recordLevelCount; ++recordLevel) {
            for (int place = 0; place < 3; ++place) {
                const int i = bestTimeIndex(kindValue, recordLevel, place);
                // Nothing of the old name stays behind its terminator.
                std::memset(bestNames[i], 0, profileNameSize);
                setProfileName(bestNames[i], freshBestName);
                bestTimes[i] = freshBestTimes[place];
            }
        }
    }
}

// A stored value the game will not use is set aside whole, the player told
// in one line, and the fresh record stays in its place.
void PlayerProfile::refuseStored(const char* reason)
{
    const KtString key = settingsKey(KtString::fromText(makerName));
    std::string place, aside;
    if (setStoredValueAside(key.text(), productName, place, aside))
        std::fprintf(stderr, "umbergrid: cannot use the profile \"%s\": %s; it is kept as \"%s\" and a fresh one is used\n",
                     place.c_str(), reason, aside.c_str());
    else
        std::fprintf(stderr, "umbergrid: cannot use the profile \"%s\": %s; it cannot be set aside (%s) and a fresh one is used\n",
                     place.c_str(), reason, std::strerror(errno));
}
