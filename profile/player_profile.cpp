// The player profile's fresh record, its loading with the repairs that make a
// stored record safe to use, and its saving to the per-user store.
#include "profile/player_profile.h"

#include "platform/settings_store.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

static_assert(std::is_standard_layout<PlayerProfile>::value, "the record is plain data");
static_assert(std::numeric_limits<float>::is_iec559, "best times are IEEE single precision");

namespace {

const char* const makerName = "Ketterby";
const char* const productName = "Umbergrid";
constexpr uint8_t recordVersion = 2;
const char* const freshName = "Anonymous";
constexpr float freshTimes[3] = {36000.0f, 72000.0f, 108000.0f};

const char* textOrNull(const KtString& text)
{
    return text.text() ? text.text() : "NULL";
}

KtString settingsKey(const KtString& maker)
{
    return KtString("Software\\%s\\Settings\\", textOrNull(maker));
}

// A stored name without a terminator in its field is cut to 64 characters;
// a name that ends properly keeps every byte of its field.
void terminateName(char (&name)[profileNameSize])
{
    if (!std::memchr(name, '\0', profileNameSize))
        name[profileNameSize - 1] = '\0';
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
    if (!readSettingsValue(KtString::fromText(makerName), KtString::fromText(productName),
                           stored, sizeof stored, &length))
        return;
    if (length < 1 || stored[0] != recordVersion)
        return;
    // Bytes past the end of a short record keep their fresh values.
    std::memcpy(static_cast<void*>(this), stored, length);
    mendLoaded();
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
    setProfileName(playerName, freshName);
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
                setProfileName(bestNames[i], freshName);
                bestTimes[i] = freshTimes[place];
            }
        }
    }
}

// The rest of the game indexes the best-time tables by kind and difficulty,
// reads names as terminated text and turns best times into whole seconds; a
// stored record is not trusted for any of them. A time that is no number of
// seconds at all (not finite, or negative) becomes an empty place, a larger
// one than the clock can show is cut down to that. Everything else stays
// exactly as stored.
void PlayerProfile::mendLoaded()
{
    for (float& time : bestTimes) {
        if (!std::isfinite(time) || time < 0.0f)
            time = 0.0f;
        else if (time > longestBestTime)
            time = longestBestTime;
    }
    if (kind < 0 || kind > 2)
        kind = 0;
    if (difficulty < 0 || difficulty >= recordLevelCount)
        difficulty = 0;
    terminateName(playerName);
    for (char (&name)[profileNameSize] : bestNames)
        terminateName(name);
}
