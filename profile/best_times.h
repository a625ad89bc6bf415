// The rules of the best-time table: whether a solving time earns a place
// among the three best of a kind and difficulty (the game's own, or the
// profile's current one), and how it is filed. Free of any display.
#pragma once

#include "profile/level_record.h"
#include "profile/player_profile.h"
#include "puzzle/puzzle_model.h"

// True when the time earns a place in the profile's current combination:
// it is faster than the third place, or the third place is empty (0). A
// time equal to the third place does not qualify.
bool qualifiesForBestTimes(const PlayerProfile& profile, float elapsed);

// Files the time in the profile's current combination under the name (its
// first 64 characters; null is empty): it replaces the third place, becomes
// the name the next entry starts with, and moves up past every slower time
// and every empty place above it. Equal times keep the older entry ahead. A
// time above longestBestTime is filed as that.
// Answers the place (0-2) it took.
int fileBestTime(PlayerProfile& profile, float elapsed, const char* name);

// Gives the entry at that place of the profile's current combination the
// name (its first 64 characters), which also becomes the name the next
// entry starts with: a time filed at once is named when the player types
// the name.
void nameBestTime(PlayerProfile& profile, int place, const char* name);

// The same for the combination of kind and level given: a game files its
// time under its own kind and level, whatever the profile's choice is.
bool qualifiesForBestTimes(const PlayerProfile& profile, PuzzleKind kind, Difficulty level, float elapsed);
int fileBestTime(PlayerProfile& profile, PuzzleKind kind, Difficulty level, float elapsed, const char* name);
void nameBestTime(PlayerProfile& profile, PuzzleKind kind, Difficulty level, int place, const char* name);

// The same for three places wherever they are kept (bestPlacesOf, for the
// levels past the profile record's too): the name becomes the profile's
// next one all the same.
bool qualifiesForBestTimes(const BestPlaces& places, float elapsed);
int fileBestTime(const BestPlaces& places, PlayerProfile& profile, float elapsed, const char* name);
void nameBestTime(const BestPlaces& places, PlayerProfile& profile, int place, const char* name);
