// The finders of the logical solver, one per technique (subsets and fish by
// size). Each looks for an instance on the grid that places or removes
// something, describes the first it finds in the step (which it expects
// empty) and answers whether it found one.
#pragma once

#include "puzzle/candidate_grid.h"
#include "puzzle/solving_step.h"

bool findNakedSingle(const CandidateGrid& grid, SolvingStep& step);
bool findHiddenSingle(const CandidateGrid& grid, SolvingStep& step);
bool findLockedCandidates(const CandidateGrid& grid, SolvingStep& step);
// size 2 (pair), 3 (triple) or 4 (quad)
bool findNakedSubset(const CandidateGrid& grid, int size, SolvingStep& step);
bool findHiddenSubset(const CandidateGrid& grid, int size, SolvingStep& step);
// size 2 (X-wing), 3 (swordfish) or 4 (jellyfish)
bool findFish(const CandidateGrid& grid, int size, SolvingStep& step);
bool findXYWing(const CandidateGrid& grid, SolvingStep& step);
bool findXYZWing(const CandidateGrid& grid, SolvingStep& step);
bool findXChain(const CandidateGrid& grid, SolvingStep& step);
bool findXYChain(const CandidateGrid& grid, SolvingStep& step);
bool findAlternatingChain(const CandidateGrid& grid, SolvingStep& step);

// Small helpers the finders share.

// Zones are searched before rows and columns, as a player looks at them first.
inline constexpr uint8_t houseSearchOrder[houseCount] = {
    18, 19, 20, 21, 22, 23, 24, 25, 26, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
};

// The set bits of a mask, summed in ever wider fields (the builtin becomes
// a library call on processors without a population count instruction).
inline int bitCount(unsigned bits)
{
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((bits * 0x01010101u) >> 24);
}
// The digit of the lowest set bit of a candidate mask.
inline int lowestDigit(unsigned bits) { return __builtin_ctz(bits) + 1; }
// Adds (cell, digit) to `list` for every cell of the set.
void addEach(std::vector<CellDigit>& list, const CellSet& cells, int digit);
// Adds to `list` every candidate among `digits` (bit d-1) of the cells.
void addCandidates(std::vector<CellDigit>& list, const CandidateGrid& grid, const CellSet& cells, unsigned digits);
