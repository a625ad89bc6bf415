// The rules of the best-time table: whether a solving time earns a place
// among the three best of the profile's kind and difficulty, and how it is
// filed. Free of any display.
#pragma once

#include "profile/level_record.h"

// True when the time earns a place in the profile's current combination:
// it is faster than the third place, or the third place is empty (0). A
// time equal to the third place does not qualify.
bool qualifiesForBestTimes(const PlayerProfile& profile, float elapsed);

// Files the time in the profile's current combination under the name (its
// first 64 characters; null is empty): it replaces the third place, becomes
// the name the next entry starts with, and moves up past every slower time
// and every empty place above it. Equal times keep the older entry ahead. A
// time above longestBestTime is filed as that.
void fileBestTime(PlayerProfile& profile, float elapsed, const char* name);

// The same for the kind and level in force, wherever its places are kept:
// the name becomes the profile's next one as well.
bool qualifiesForBestTimes(const BestPlaces& places, float elapsed);
void fileBestTime(const BestPlaces& places, PlayerProfile& profile, float elapsed, const char* name);
