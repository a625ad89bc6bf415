// The candidates each technique needs gone: whole cells for the techniques
// that rest on what a cell may still hold, the rest of a house for those
// that rest on where a digit may still go.
#include "puzzle/step_reliance.h"

#include "puzzle/technique_finders.h"

#include <cstddef>

namespace {

// The cell may hold nothing but `kept`.
void cellHoldsOnly(int cell, unsigned kept, CandidateMask& gone) { gone.add(cell, ~kept); }

// `digit` goes nowhere in the house but the cells of `kept`.
void houseHoldsOnly(const CandidateGrid& grid, int house, const CellSet& kept, int digit, CandidateMask& gone)
{
    for (int cell : grid.houses().cells[house] & ~kept)
        gone.add(cell, digitBit(digit));
}

// The digits of the pattern, cell by cell, into `digits` (index cell).
void patternDigits(const SolvingStep& step, unsigned digits[cellCount])
{
    for (const CellDigit& candidate : step.pattern)
        digits[candidate.cell] |= digitBit(candidate.digit);
}

void eachPatternCellHoldsOnlyItsDigits(const SolvingStep& step, CandidateMask& gone)
{
    unsigned digits[cellCount] = {};
    patternDigits(step, digits);
    for (int cell : step.cells())
        cellHoldsOnly(cell, digits[cell], gone);
}

// The cells of the house, but `kept`, that still hold `digit` on the start
// grid, counted: how many removals a link through that house leans on.
int stillHolding(const CandidateGrid& start, int house, const CellSet& kept, int digit)
{
    return (start.houses().cells[house] & ~kept & start.cellsWith(digit)).count();
}

// A strong link between two candidates of one digit: they are its only
// places in a house they share.
void linkOfOneDigit(const CellDigit& a, const CellDigit& b, const CandidateGrid& before, const CandidateGrid& start,
                    CandidateMask& gone)
{
    const HouseMap& houses = before.houses();
    const CellSet ends = CellSet::single(a.cell) | CellSet::single(b.cell);
    int chosen = -1, leaning = 0;
    for (uint8_t house : houses.housesOf[a.cell]) {
        if (!houses.cells[house].has(b.cell) || (before.cellsWith(a.digit) & houses.cells[house]) != ends)
            continue;
        const int lean = stillHolding(start, house, ends, a.digit);
        if (chosen < 0 || lean < leaning) {
            chosen = house;
            leaning = lean;
        }
    }
    if (chosen >= 0)
        houseHoldsOnly(before, chosen, ends, a.digit, gone);
}

// A chain from one end to the other, its links strong and weak by turns,
// strong first. Weak links rest on nothing that can go.
void chainLinks(const SolvingStep& step, const CandidateGrid& before, const CandidateGrid& start, CandidateMask& gone)
{
    for (size_t k = 0; k + 1 < step.pattern.size(); k += 2) {
        const CellDigit& a = step.pattern[k];
        const CellDigit& b = step.pattern[k + 1];
        if (a.cell == b.cell)
            cellHoldsOnly(a.cell, digitBit(a.digit) | digitBit(b.digit), gone);
        else
            linkOfOneDigit(a, b, before, start, gone);
    }
}

// Locked candidates, hidden singles and subsets: the digits go nowhere in
// the first house but the pattern's cells (for locked candidates, but where
// it meets the second).
void confinedToPattern(const SolvingStep& step, const CandidateGrid& before, CandidateMask& gone)
{
    CellSet kept = step.cells();
    if (step.technique == Technique::LockedCandidates)
        kept = before.houses().cells[step.houses.at(1)];
    for (int d = 1; d <= boardSize; ++d)
        if (step.digits & digitBit(d))
            houseHoldsOnly(before, step.houses.at(0), kept, d, gone);
}

// A fish: in each base line its digit goes nowhere but the cover lines.
void fishBase(const SolvingStep& step, const CandidateGrid& before, CandidateMask& gone)
{
    const size_t size = step.houses.size() / 2;
    CellSet cover;
    for (size_t k = size; k < step.houses.size(); ++k)
        cover = cover | before.houses().cells[step.houses[k]];
    for (size_t k = 0; k < size; ++k)
        houseHoldsOnly(before, step.houses[k], cover, lowestDigit(step.digits), gone);
}

bool isChain(Technique technique)
{
    return technique == Technique::XChain || technique == Technique::XYChain
           || technique == Technique::AlternatingChain;
}

// Each strong link of the chain holds on the grid.
bool chainHolds(const SolvingStep& step, const CandidateGrid& grid)
{
    const HouseMap& houses = grid.houses();
    for (size_t k = 0; k + 1 < step.pattern.size(); k += 2) {
        const CellDigit& a = step.pattern[k];
        const CellDigit& b = step.pattern[k + 1];
        if (a.cell == b.cell) {
            if ((grid.candidates(a.cell) & ~(digitBit(a.digit) | digitBit(b.digit))) != 0)
                return false;
            continue;
        }
        const CellSet ends = CellSet::single(a.cell) | CellSet::single(b.cell);
        bool strong = false;
        for (uint8_t house : houses.housesOf[a.cell])
            strong = strong || (grid.cellsWith(a.digit) & houses.cells[house]) == ends;
        if (!strong)
            return false;
    }
    return true;
}

} // namespace

bool stepHolds(const SolvingStep& step, const CandidateGrid& grid)
{
    if (isChain(step.technique))
        return chainHolds(step, grid);
    CandidateMask gone;
    addCandidatesRelied(step, grid, grid, gone);
    for (int cell = 0; cell < cellCount; ++cell)
        if ((grid.candidates(cell) & gone.bits[cell]) != 0)
            return false;
    return true;
}

void addCandidatesRelied(const SolvingStep& step, const CandidateGrid& before, const CandidateGrid& start,
                         CandidateMask& gone)
{
    switch (step.technique) {
    case Technique::HiddenSingle:
    case Technique::LockedCandidates:
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        confinedToPattern(step, before, gone);
        return;
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
        fishBase(step, before, gone);
        return;
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain:
        chainLinks(step, before, start, gone);
        return;
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        for (int cell : step.cells())
            cellHoldsOnly(cell, step.digits, gone);
        return;
    case Technique::NakedSingle:
    case Technique::XYWing:
    case Technique::XYZWing:
    case Technique::Guess:
        eachPatternCellHoldsOnlyItsDigits(step, gone);
        return;
    }
}
