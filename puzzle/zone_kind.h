// The kind of a board read from its zones: the nine 3 x 3 boxes are Classic,
// nine connected zones Random, anything else Chaos.
#pragma once

#include "puzzle/puzzle_model.h"

#include <cstdint>

// Zones 1-9 with nine cells each, index cellIndex(x, y); the labels may be
// in any order.
PuzzleKind kindOfZones(const int32_t zones[cellCount]);

// Gives the zones of the boxes the numbers the game gives them (1-3 along
// the top, 7-9 along the bottom), for zones kindOfZones finds Classic.
void numberBoxes(int32_t zones[cellCount]);
