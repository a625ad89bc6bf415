// One step of a logical solve: the technique, what it places and removes, and
// the candidates and houses that show why.
#pragma once

#include "puzzle/cell_set.h"
#include "puzzle/technique.h"

#include <cstdint>
#include <vector>

// The lowercase hyphenated name: "naked-single", "x-wing", "xy-chain", ...
const char* techniqueName(Technique technique);
// The name a player reads: "Naked single", "X-Wing", "Alternating chain".
const char* techniqueTitle(Technique technique);

// A digit in a cell: a placement, a removed candidate or a candidate of a
// pattern.
struct CellDigit {
    uint8_t cell;  // cellIndex(x, y)
    uint8_t digit; // 1-9
    friend bool operator==(const CellDigit& a, const CellDigit& b)
    {
        return a.cell == b.cell && a.digit == b.digit;
    }
};

struct SolvingStep {
    Technique technique = Technique::NakedSingle;
    std::vector<CellDigit> placements;
    std::vector<CellDigit> eliminations;
    // The candidates the deduction rests on. Ordered where order means
    // something: a wing's pivot cell first, a chain from one end to the other.
    std::vector<CellDigit> pattern;
    // The houses it rests on (house numbers of house_map.h): the house of a
    // single or subset; for locked candidates the confining house first; for
    // a fish its base lines, then its cover lines.
    std::vector<uint8_t> houses;
    unsigned digits = 0; // the digits of the pattern, bit d-1 for d

    // The cells of the pattern.
    CellSet cells() const
    {
        CellSet set;
        for (const CellDigit& candidate : pattern)
            set.add(candidate.cell);
        return set;
    }
};
