// What a step's deduction rests on besides the candidates it shows: the
// candidates that must be gone for it to hold. A naked single needs every
// other digit gone from its cell, a hidden single its digit gone from the
// rest of its house, a chain the places that make each of its strong links,
// and so on. A step found on one grid holds on any grid that still has its
// pattern and lacks these candidates.
#pragma once

#include "puzzle/candidate_grid.h"
#include "puzzle/solving_step.h"

#include <cstdint>

// Candidates of the board by cell: bit d-1 of element cellIndex(x, y).
struct CandidateMask {
    uint16_t bits[cellCount] = {};

    bool has(const CellDigit& candidate) const { return (bits[candidate.cell] & digitBit(candidate.digit)) != 0; }
    void add(int cell, unsigned digits) { bits[cell] = static_cast<uint16_t>(bits[cell] | (digits & allCandidates)); }
};

// Adds to `gone` the candidates the step (found on `before`) needs gone.
// Where a link of a chain holds in two houses, the one that needed fewer
// removals since `start` is chosen, so that fewer earlier steps are needed.
void addCandidatesRelied(const SolvingStep& step, const CandidateGrid& before, const CandidateGrid& start,
                         CandidateMask& gone);

// Whether the step, found on another grid, still holds on this one: the
// candidates it rests on are gone (a chain's link of one digit may hold in
// any house its two cells share). Its pattern is taken to be there.
bool stepHolds(const SolvingStep& step, const CandidateGrid& grid);
