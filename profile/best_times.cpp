// Qualifying for and filing into the best-time table.
#include "profile/best_times.h"

#include <utility>

namespace {

PuzzleKind chosenKind(const PlayerProfile& profile)
{
    return static_cast<PuzzleKind>(profile.kind);
}

Difficulty chosenLevel(const PlayerProfile& profile)
{
    return static_cast<Difficulty>(profile.difficulty);
}

int firstPlace(PuzzleKind kind, Difficulty level)
{
    return PlayerProfile::bestTimeIndexOf(static_cast<int>(kind), level, 0);
}

} // namespace

bool qualifiesForBestTimes(const PlayerProfile& profile, float elapsed)
{
    return qualifiesForBestTimes(profile, chosenKind(profile), chosenLevel(profile), elapsed);
}

int fileBestTime(PlayerProfile& profile, float elapsed, const char* name)
{
    return fileBestTime(profile, chosenKind(profile), chosenLevel(profile), elapsed, name);
}

void nameBestTime(PlayerProfile& profile, int place, const char* name)
{
    nameBestTime(profile, chosenKind(profile), chosenLevel(profile), place, name);
}

bool qualifiesForBestTimes(const PlayerProfile& profile, PuzzleKind kind, Difficulty level, float elapsed)
{
    const float third = profile.bestTimes[firstPlace(kind, level) + 2];
    return elapsed < third || third == 0.0f;
}

int fileBestTime(PlayerProfile& profile, PuzzleKind kind, Difficulty level, float elapsed, const char* name)
{
    const int first = firstPlace(kind, level);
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

void nameBestTime(PlayerProfile& profile, PuzzleKind kind, Difficulty level, int place, const char* name)
{
    char (&field)[profileNameSize] = profile.bestNames[firstPlace(kind, level) + place];
    setProfileName(field, name);
    setProfileName(profile.playerName, field);
}
