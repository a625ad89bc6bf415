// Helpers the technique finders share: listing candidates into a step.
#include "puzzle/technique_finders.h"

// Appends without checking that the digit is still a candidate there, so the cells must come
// already filtered.
void addEach(std::vector<CellDigit>& list, const CellSet& cells, int digit)
{
    for (int cell : cells)
        list.push_back({static_cast<uint8_t>(cell), static_cast<uint8_t>(digit)});
}

void addCandidates(std::vector<CellDigit>& list, const CandidateGrid& grid, const CellSet& cells, unsigned digits)
{
    // Dropping the lowest bit on each pass lists a cell's digits in rising order: 0x16 gives 2, 3,
    // 5.
    for (int cell : cells)
        for (unsigned bits = grid.candidates(cell) & digits; bits != 0; bits &= bits - 1)
            list.push_back({static_cast<uint8_t>(cell), static_cast<uint8_t>(lowestDigit(bits))});
}
