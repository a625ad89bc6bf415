// Naked singles (a cell with one candidate left) and hidden singles (a digit
// with one place left in a house).
#include "puzzle/technique_finders.h"

// Finds the next forced placement from the grid's candidates and writes it into the caller's step.
// Both finders append to the step's lists and leave it untouched when they return false, so a step
// passed in should start out empty.
bool findNakedSingle(const CandidateGrid& grid, SolvingStep& step)
{
    const int cell = grid.oneCandidateCells().first();
    if (cell < 0)
        return false;
    const unsigned candidates = grid.candidates(cell);
    const CellDigit single{static_cast<uint8_t>(cell), static_cast<uint8_t>(lowestDigit(candidates))};
    step.technique = Technique::NakedSingle;
    step.placements.push_back(single);
    step.pattern.push_back(single);
    step.digits = candidates;
    return true;
}

bool findHiddenSingle(const CandidateGrid& grid, SolvingStep& step)
{
    // The order of houses, then digits from 1 to 9, decides which of several hidden singles is
    // reported.
    for (uint8_t house : houseSearchOrder) {
        const CellSet& cells = grid.houses().cells[house];
        for (int d = 1; d <= boardSize; ++d) {
            if (grid.placesIn(house, d) != 1)
                continue;
            // placesIn has just counted one place, so this intersection holds exactly one cell and
            // first() is that cell.
            const CellSet places = grid.cellsWith(d) & cells;
            const CellDigit single{static_cast<uint8_t>(places.first()), static_cast<uint8_t>(d)};
            step.technique = Technique::HiddenSingle;
            step.placements.push_back(single);
            step.pattern.push_back(single);
            step.houses.push_back(house);
            step.digits = digitBit(d);
            return true;
        }
    }
    return false;
}
