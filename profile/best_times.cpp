// Qualifying for and filing into the best-time table.
#include "profile/best_times.h"

#include <utility>

namespace {

int firstPlace(const PlayerProfile& profile)
{
    return PlayerProfile::bestTimeIndexOf(profile.kind, static_cast<Difficulty>(profile.difficulty), 0);
}

} // namespace

bool qualifiesForBestTimes(const PlayerProfile& profile, float elapsed)
{
    const float third = profile.bestTimes[firstPlace(profile) + 2];
    return elapsed < third || third == 0.0f;
}

int fileBestTime(PlayerProfile& profile, float elapsed, const char* name)
{
    const int first = firstPlace(profile);
    setProfileName(profile.bestNames[first + 2], name);
    // Longer than any stored record may hold, it is filed as the longest.
    profile.bestTimes[first + 2] = elapsed < longestBestTime ? elapsed : longestBestTime;
    setProfileName(profile.playerName, profile.bestNames[first + 2]);
    int filed = 2;
    for (int place = 2; place >= 1; --place) {
        const int below = first + place;
        const int above = below - 1;
        if (profile.bestTimes[above] > profile.bestTimes[below] || profile.bestTimes[above] == 0.0f) {
            std::swap(profile.bestNames[above], profile.bestNames[below]);
            std::swap(profile.bestTimes[above], profile.bestTimes[below]);
            if (filed == place)
                filed = place - 1;
        }
    }
    return filed;
}

void nameBestTime(PlayerProfile& profile, int place, const char* name)
{
    char (&field)[profileNameSize] = profile.bestNames[firstPlace(profile) + place];
    setProfileName(field, name);
    setProfileName(profile.playerName, field);
}
