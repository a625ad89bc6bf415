// The techniques' definitions, each checked on the grid as it stands.
#include "tests/play/stage_checks.h"

#include <algorithm>

namespace {

// The stage's digits as one mask. The house tests read it as the whole pattern, so a stray digit
// among the reasons makes them fail.
unsigned patternDigits(const HintStage& stage)
{
    unsigned digits = 0;
    for (const CellDigit& c : stage.reasons)
        digits |= digitBit(c.digit);
    return digits;
}

// The digits shown for one cell, 0 if the reasons do not name it.
unsigned digitsOfCell(const HintStage& stage, int cell)
{
    unsigned digits = 0;
    for (const CellDigit& c : stage.reasons)
        if (c.cell == cell)
            digits |= digitBit(c.digit);
    return digits;
}

// Removals count as well as reasons: a stage that takes away a candidate already gone does not
// hold.
bool present(const CandidateGrid& grid, const HintStage& stage)
{
    for (const CellDigit& c : stage.reasons)
        if (!grid.has(c.cell, c.digit))
            return false;
    for (const CellDigit& r : stage.removals)
        if (!grid.has(r.cell, r.digit))
            return false;
    return true;
}

// Bit 0 stands for digit 1, so a mask with only bit 4 set gives 5. No digit or several give 0,
// which callers take as failure; the count also keeps __builtin_ctz from 0, where its result is
// undefined.
int onlyDigit(unsigned digits) { return __builtin_popcount(digits) == 1 ? __builtin_ctz(digits) + 1 : 0; }

bool sees(const CandidateGrid& grid, int a, int b) { return grid.houses().peers[a].has(b); }

// The stage's one digit goes nowhere in `within` but in `to`, and each
// removal takes it from the rest of `to`.
bool confined(const CandidateGrid& grid, const HintStage& stage, const CellSet& within, const CellSet& to)
{
    const int digit = onlyDigit(patternDigits(stage));
    if (digit == 0 || !((grid.cellsWith(digit) & within & ~to).empty()))
        return false;
    // A removal inside `within` would strike at the places the digit is confined to, so it must
    // lie in `to` alone.
    for (const CellDigit& r : stage.removals)
        if (r.digit != digit || !to.has(r.cell) || within.has(r.cell))
            return false;
    return true;
}

// A digit confined within one house to where it meets another.
bool locked(const CandidateGrid& grid, const HintStage& stage)
{
    const CellSet* houses = grid.houses().cells;
    // The order of the houses matters: the first is where the digit is confined, the second is the
    // one cleared.
    return confined(grid, stage, houses[stage.houses.at(0)], houses[stage.houses.at(1)]);
}

// n cells of a house holding only n digits between them, or n digits of a
// house fitting only in n cells.
bool subset(const CandidateGrid& grid, const HintStage& stage, bool naked)
{
    CellSet cells = stage.reasonCells();
    const unsigned digits = patternDigits(stage);
    const CellSet& house = grid.houses().cells[stage.houses.at(0)];
    // As many cells as digits, all in the one house: three cells showing 1, 2 and 3 between them
    // pass, three cells showing four digits do not.
    if (cells.count() != __builtin_popcount(digits) || !((cells & ~house).empty()))
        return false;
    // A naked cell need not hold every digit: {1,2}, {2,3} and {1,3} make a triple. One candidate
    // outside the set breaks it.
    if (naked) {
        for (int cell : cells)
            if ((grid.candidates(cell) & ~digits) != 0)
                return false;
    } else {
        // Hidden cells may hold other candidates, but no digit of the set may fit elsewhere in the
        // house.
        for (int d = 1; d <= 9; ++d)
            if ((digits & digitBit(d)) && !((grid.cellsWith(d) & house & ~cells).empty()))
                return false;
    }
    for (const CellDigit& r : stage.removals) {
        const bool inDigits = (digits & digitBit(r.digit)) != 0;
        // Naked removals take the set's digits from the house's other cells; hidden ones take
        // other digits from the set's own cells.
        if (naked ? (!house.has(r.cell) || cells.has(r.cell) || !inDigits) : (!cells.has(r.cell) || inDigits))
            return false;
    }
    return true;
}

// A digit confined within the base lines to the cover lines.
bool fish(const CandidateGrid& grid, const HintStage& stage)
{
    // The base lines fill the first half of the list and the cover lines the second: with four
    // houses, 0 and 1 are base, 2 and 3 cover.
    const size_t size = stage.houses.size() / 2;
    CellSet base, cover;
    for (size_t k = 0; k < stage.houses.size(); ++k)
        (k < size ? base : cover) = (k < size ? base : cover) | grid.houses().cells[stage.houses[k]];
    return confined(grid, stage, base, cover);
}

// A pivot and two two-candidate cells it sees, holding all their
// candidates as shown; `withPivot` for the XYZ-wing.
bool wing(const CandidateGrid& grid, const HintStage& stage, bool withPivot)
{
    // Distinct cells in the order the reasons first name them, so the pivot's candidates must come
    // first.
    std::vector<int> cells;
    for (const CellDigit& c : stage.reasons)
        if (std::find(cells.begin(), cells.end(), c.cell) == cells.end())
            cells.push_back(c.cell);
    if (cells.size() != 3)
        return false;
    for (int cell : cells)
        if (grid.candidates(cell) != digitsOfCell(stage, cell))
            return false;
    const int pivot = cells[0], a = cells[1], b = cells[2];
    const unsigned p = grid.candidates(pivot), x = grid.candidates(a), y = grid.candidates(b);
    // The one digit both outer cells share: {1,3} and {2,3} give 3. Two equal pairs share two
    // digits, so z is 0 and the wing fails.
    const int z = onlyDigit(x & y);
    if (z == 0 || __builtin_popcount(x) != 2 || __builtin_popcount(y) != 2 || !sees(grid, pivot, a)
        || !sees(grid, pivot, b))
        return false;
    // With outer cells {1,3} and {2,3}, the XYZ pivot must be {1,2,3} and the XY pivot {1,2},
    // without the shared 3.
    const bool shape = withPivot ? __builtin_popcount(p) == 3 && (x | y) == p
                                 : __builtin_popcount(p) == 2 && (x | y) == (p | digitBit(z)) && !(p & digitBit(z));
    if (!shape)
        return false;
    // An XYZ pivot may itself be the shared digit, so there the removal has to see all three
    // cells.
    for (const CellDigit& r : stage.removals)
        if (r.digit != z || !sees(grid, r.cell, a) || !sees(grid, r.cell, b) || (withPivot && !sees(grid, r.cell, pivot)))
            return false;
    return true;
}

// If one end is false the other must be true: the only two candidates of a cell, or the only two
// places for a digit in a house.
bool strongLink(const CandidateGrid& grid, const CellDigit& a, const CellDigit& b)
{
    if (a.cell == b.cell)
        return a.digit != b.digit && grid.candidates(a.cell) == (digitBit(a.digit) | digitBit(b.digit));
    if (a.digit != b.digit)
        return false;
    const CellSet ends = CellSet::single(a.cell) | CellSet::single(b.cell);
    // Walking the houses of `a` is enough, since a house without `b` can never equal both ends.
    for (uint8_t house : grid.houses().housesOf[a.cell])
        if ((grid.cellsWith(a.digit) & grid.houses().cells[house]) == ends)
            return true;
    return false;
}

// Both ends cannot be true together; unlike a strong link, other candidates may stand beside them.
bool weakLink(const CandidateGrid& grid, const CellDigit& a, const CellDigit& b)
{
    return a.cell == b.cell ? a.digit != b.digit : a.digit == b.digit && sees(grid, a.cell, b.cell);
}

// Strong and weak links by turns, strong first and last; a removal rules
// out both ends.
bool chain(const CandidateGrid& grid, const HintStage& stage)
{
    const std::vector<CellDigit>& nodes = stage.reasons;
    // An even number of nodes makes the last link strong: four nodes give strong, weak, strong.
    if (nodes.size() < 2 || nodes.size() % 2 != 0)
        return false;
    for (size_t k = 0; k + 1 < nodes.size(); ++k)
        if (!(k % 2 == 0 ? strongLink(grid, nodes[k], nodes[k + 1]) : weakLink(grid, nodes[k], nodes[k + 1])))
            return false;
    // The links prove that at least one end is true, and each case below rests on that.
    const CellDigit s = nodes.front(), e = nodes.back();
    for (const CellDigit& r : stage.removals) {
        bool excluded;
        if (s.digit == e.digit)
            excluded = r.digit == s.digit && sees(grid, r.cell, s.cell) && sees(grid, r.cell, e.cell);
        else if (s.cell == e.cell)
            excluded = r.cell == s.cell && r.digit != s.digit && r.digit != e.digit;
        else
            excluded = sees(grid, s.cell, e.cell)
                       && ((r.cell == s.cell && r.digit == e.digit) || (r.cell == e.cell && r.digit == s.digit));
        if (!excluded)
            return false;
    }
    return true;
}

} // namespace

bool stageHolds(const CandidateGrid& grid, const HintStage& stage)
{
    // This has to come first: a digit with no candidates left in the base houses would pass as
    // confined.
    if (!present(grid, stage))
        return false;
    switch (stage.technique) {
    case Technique::LockedCandidates:
        return locked(grid, stage);
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        return subset(grid, stage, true);
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return subset(grid, stage, false);
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
        return fish(grid, stage);
    case Technique::XYWing:
        return wing(grid, stage, false);
    case Technique::XYZWing:
        return wing(grid, stage, true);
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain:
        return chain(grid, stage);
    default:
        return false; // singles and guesses place; they are no removing stage
    }
}
