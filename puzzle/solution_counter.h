// The exact uniqueness test of a puzzle: counts the ways its givens can be
// completed under the board's rules.
#pragma once

#include "puzzle/puzzle_model.h"

#include <cstdint>

// The number of complete grids that keep the givens (0 = open cell) and hold
// each digit once in every row, column and zone, counted up to `limit`: the
// search stops as soon as it has found `limit` completions. Zones are 1-9;
// any other zone number, a given outside 0-9 or two equal givens in a row,
// column or zone leave nothing to complete and count 0. When
// `firstCompletion` is given and a completion was found, it receives the
// first one (index cellIndex(x, y), digits 1-9).
int countCompletions(const int32_t zones[cellCount], const int32_t givens[cellCount], int limit,
                     int32_t firstCompletion[cellCount] = nullptr);
