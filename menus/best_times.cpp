// Qualifying for and filing into the best-time table, and its text.
#include "menus/best_times.h"

#include <utility>

namespace {

int firstPlace(const PlayerProfile& profile)
{
    return PlayerProfile::bestTimeIndex(profile.kind, profile.difficulty, 0);
}

} // namespace

bool qualifiesForBestTimes(const PlayerProfile& profile, float elapsed)
{
    const float third = profile.bestTimes[firstPlace(profile) + 2];
    // A time of 0 marks a free place. Equalling the third time does not qualify.
    return elapsed < third || third == 0.0f;
}

void fileBestTime(PlayerProfile& profile, float elapsed, const char* name)
{
    const int first = firstPlace(profile);
    // The third place is overwritten without a check, so the caller must ask qualifiesForBestTimes
    // first.
    setProfileName(profile.bestNames[first + 2], name);
    profile.bestTimes[first + 2] = elapsed;
    setProfileName(profile.playerName, profile.bestNames[first + 2]);
    // The new entry climbs past slower times and free places: filing 60 into 50, 70, 0 gives 50,
    // 70, 60, then 50, 60, 70. An equal earlier time stays above it.
    for (int place = 2; place >= 1; --place) {
        const int below = first + place;
        const int above = below - 1;
        if (profile.bestTimes[above] > profile.bestTimes[below] || profile.bestTimes[above] == 0.0f) {
            std::swap(profile.bestNames[above], profile.bestNames[below]);
            std::swap(profile.bestTimes[above], profile.bestTimes[below]);
        }
    }
}

// NaN fails the >= test and becomes 0, as negative times do.
KtString bestTimeText(float seconds)
{
    // Loaded records hold no other times, but the text never depends on it.
    if (!(seconds >= 0.0f))
        seconds = 0.0f;
    else if (seconds > longestBestTime)
        seconds = longestBestTime;
    const int s = static_cast<int>(seconds);
    // Fractions are dropped: 3725.9 gives 01:02:05.
    return KtString("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
}
