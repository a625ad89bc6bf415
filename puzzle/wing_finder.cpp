// XY-wing and XYZ-wing. XY-wing: a pivot cell holding a or b sees one cell
// holding a or c and another holding b or c; whichever the pivot takes, one
// of the two holds c, so a cell seeing both cannot. XYZ-wing: the pivot
// holds a, b or c itself, so a cell must also see the pivot.
#include "puzzle/technique_finders.h"

namespace {

void recordWing(const CandidateGrid& grid, Technique technique, const int (&cells)[3], int digit,
                const CellSet& removed, SolvingStep& step)
{
    step.technique = technique;
    addEach(step.eliminations, removed, digit);
    unsigned digits = 0;
    for (int cell : cells) {
        addCandidates(step.pattern, grid, CellSet::single(cell), allCandidates);
        digits |= grid.candidates(cell);
    }
    step.digits = digits;
}

// A wing on the pivot: two two-candidate cells it sees whose candidates lie
// within the pivot's and the other's as the rule asks. `withPivot` adds the
// pivot to the cells a removed candidate must see.
bool wingOn(const CandidateGrid& grid, int pivot, bool withPivot, SolvingStep& step)
{
    const CellSet* peers = grid.houses().peers;
    const unsigned pivotDigits = grid.candidates(pivot);
    // A wing holds one of the pivot's digits and the shared one, or (with
    // the pivot) two of the pivot's digits.
    CellSet wings;
    for (int cell : peers[pivot] & grid.twoCandidateCells()) {
        const unsigned inPivot = grid.candidates(cell) & pivotDigits;
        if (withPivot ? inPivot == grid.candidates(cell) : inPivot != 0 && (inPivot & (inPivot - 1)) == 0)
            wings.add(cell);
    }
    for (int first : wings)
        for (int second : wings) {
            if (second <= first)
                continue;
            const unsigned a = grid.candidates(first), b = grid.candidates(second);
            const unsigned shared = a & b;
            const bool fits = withPivot ? (a | b) == pivotDigits && (a & pivotDigits) == a && (b & pivotDigits) == b
                                        : (a | b) == (pivotDigits | shared) && !(shared & pivotDigits);
            if (bitCount(shared) != 1 || !fits)
                continue;
            CellSet removed = grid.cellsWith(lowestDigit(shared)) & peers[first] & peers[second];
            if (withPivot)
                removed = removed & peers[pivot];
            if (removed.empty())
                continue;
            recordWing(grid, withPivot ? Technique::XYZWing : Technique::XYWing, {pivot, first, second},
                       lowestDigit(shared), removed, step);
            return true;
        }
    return false;
}

// A wing's cells hold two or three candidates: a later grid with no such
// cell that the search last found nothing on lacked has no wing either, as
// candidates only go.
bool findWing(const CandidateGrid& grid, int pivotCandidates, SolvingStep& step)
{
    CandidateGrid::WingBound now;
    now.known = true;
    now.pairCells = grid.twoCandidateCells();
    if (pivotCandidates == 3)
        now.tripleCells = grid.threeCandidateCells();
    CandidateGrid::WingBound& unproductive = pivotCandidates == 2 ? grid.unproductive.xyWing : grid.unproductive.xyzWing;
    if (unproductive.known && (now.pairCells & ~unproductive.pairCells).empty()
        && (now.tripleCells & ~unproductive.tripleCells).empty())
        return false;
    for (int pivot : pivotCandidates == 2 ? now.pairCells : now.tripleCells)
        if (wingOn(grid, pivot, pivotCandidates == 3, step))
            return true;
    unproductive = now;
    return false;
}

} // namespace

bool findXYWing(const CandidateGrid& grid, SolvingStep& step) { return findWing(grid, 2, step); }

bool findXYZWing(const CandidateGrid& grid, SolvingStep& step) { return findWing(grid, 3, step); }
