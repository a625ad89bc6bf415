// Qualifying for and filing into the best-time table.
#include "profile/best_times.h"

#include <utility>

namespace {

// Ranks a solving time among the three best of one kind and level. Overloads without a kind take
// the profile's current choice, those with one locate its entries, and those on BestPlaces do the
// work. Place 0 is the fastest, and a time of 0 marks an empty place. Filing does not test the
// time itself, so qualification has to be asked first.
PuzzleKind chosenKind(const PlayerProfile& profile)
{
    return static_cast<PuzzleKind>(profile.kind);
}

Difficulty chosenLevel(const PlayerProfile& profile)
{
    return static_cast<Difficulty>(profile.difficulty);
}

// Points at place 0; callers index up to 2 from there, so a combination's three places must be
// adjacent in both arrays. Writes through the result change the profile itself.
BestPlaces placesOf(PlayerProfile& profile, PuzzleKind kind, Difficulty level)
{
    const int first = PlayerProfile::bestTimeIndexOf(static_cast<int>(kind), level, 0);
    return {&profile.bestNames[first], &profile.bestTimes[first]};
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
    // The cast only serves to build the non-const BestPlaces; the overload called just reads the
    // third time.
    return qualifiesForBestTimes(placesOf(const_cast<PlayerProfile&>(profile), kind, level), elapsed);
}

int fileBestTime(PlayerProfile& profile, PuzzleKind kind, Difficulty level, float elapsed, const char* name)
{
    return fileBestTime(placesOf(profile, kind, level), profile, elapsed, name);
}

void nameBestTime(PlayerProfile& profile, PuzzleKind kind, Difficulty level, int place, const char* name)
{
    nameBestTime(placesOf(profile, kind, level), profile, place, name);
}

bool qualifiesForBestTimes(const BestPlaces& places, float elapsed)
{
    const float third = places.times[2];
    // An empty place holds 0, which no real time is below, so it needs its own test.
    return elapsed < third || third == 0.0f;
}

int fileBestTime(const BestPlaces& places, PlayerProfile& profile, float elapsed, const char* name)
{
    setProfileName(places.names[2], name);
    // Longer than any stored record may hold, it is filed as the longest.
    places.times[2] = elapsed < longestBestTime ? elapsed : longestBestTime;
    setProfileName(profile.playerName, places.names[2]);
    int filed = 2;
    for (int below = 2; below >= 1; --below) {
        const int above = below - 1;
        // The strict comparison keeps an older equal time ahead. With 100, 0 and a new 90, the 90
        // first passes the empty place, then the 100, giving 90, 100, 0 and place 0.
        if (places.times[above] > places.times[below] || places.times[above] == 0.0f) {
            std::swap(places.names[above], places.names[below]);
            std::swap(places.times[above], places.times[below]);
            if (filed == below)
                filed = above;
        }
    }
    return filed;
}

void nameBestTime(const BestPlaces& places, PlayerProfile& profile, int place, const char* name)
{
    setProfileName(places.names[place], name);
    setProfileName(profile.playerName, places.names[place]);
}
