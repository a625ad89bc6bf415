// The digits that rule a single's other choices out, found on the board the
// hint started from.
#include "play/single_reasons.h"

namespace {

CellDigit candidate(int cell, int digit) { return {static_cast<uint8_t>(cell), static_cast<uint8_t>(digit)}; }

// The first cell of the house holding `digit`; -1 for none.
int holderIn(const CandidateGrid& grid, int house, int digit)
{
    for (int cell : grid.houses().cells[house])
        if (grid.digit(cell) == digit)
            return cell;
    return -1;
}

// The cell's row, column and zone, and every other digit of the cell:
// taken away by an earlier stage, or held by the first of those houses
// that holds it.
void nakedSingle(const CandidateGrid& start, const CellDigit& single, HintStage& stage)
{
    const uint8_t* houses = start.houses().housesOf[single.cell];
    stage.houses.assign(houses, houses + 3);
    for (int digit = 1; digit <= boardSize; ++digit) {
        if (digit == single.digit)
            continue;
        if (start.has(single.cell, digit)) {
            stage.removals.push_back(candidate(single.cell, digit));
            continue;
        }
        for (uint8_t house : start.houses().housesOf[single.cell]) {
            const int holder = holderIn(start, house, digit);
            if (holder < 0)
                continue;
            stage.reasons.push_back(candidate(holder, digit));
            break;
        }
    }
}

// The other open cells of the house: those that lost the digit in an
// earlier stage are crossed out again, the rest are kept out by the digit
// in a peer, as few of those as will do, the one that keeps out most first.
void hiddenSingle(const CandidateGrid& start, const CellDigit& single, int house, HintStage& stage)
{
    const HouseMap& houses = start.houses();
    CellSet keptOut;
    for (int cell : houses.cells[house] & start.openCells() & ~CellSet::single(single.cell)) {
        if (start.has(cell, single.digit))
            stage.removals.push_back(candidate(cell, single.digit));
        else
            keptOut.add(cell);
    }
    CellSet holders;
    for (int cell : CellSet::all() & ~start.openCells())
        if (start.digit(cell) == single.digit)
            holders.add(cell);
    while (!keptOut.empty()) {
        int best = -1, most = 0;
        for (int holder : holders) {
            const int count = (houses.peers[holder] & keptOut).count();
            if (count > most) {
                best = holder;
                most = count;
            }
        }
        if (best < 0)
            return; // cannot be: an open cell without the digit sees it placed
        stage.reasons.push_back(candidate(best, single.digit));
        keptOut = keptOut & ~houses.peers[best];
        holders.remove(best);
    }
}

} // namespace

void addSingleReasons(const CandidateGrid& start, const SolvingStep& single, HintStage& stage)
{
    if (single.technique == Technique::NakedSingle)
        nakedSingle(start, single.placements.at(0), stage);
    else if (single.technique == Technique::HiddenSingle)
        hiddenSingle(start, single.placements.at(0), single.houses.at(0), stage);
}
