// Locked candidates: a digit whose places in one house all lie where it meets
// another house must go there, so it leaves the rest of the other house.
// Pointing (a zone confining a digit to a row or column) and claiming (a row
// or column confining it to a zone) alike, for zones of any shape.
#include "puzzle/technique_finders.h"

namespace {

bool lockedIn(const CandidateGrid& grid, int confining, int digit, SolvingStep& step)
{
    if (grid.placesIn(confining, digit) < 2)
        return false;
    const HouseMap& houses = grid.houses();
    const CellSet places = grid.cellsWith(digit) & houses.cells[confining];
    for (uint8_t other : houses.housesOf[places.first()]) {
        if (other == confining || !(places & ~houses.cells[other]).empty())
            continue;
        const CellSet removed = grid.cellsWith(digit) & houses.cells[other] & ~houses.cells[confining];
        if (removed.empty())
            continue;
        step.technique = Technique::LockedCandidates;
        addEach(step.eliminations, removed, digit);
        addEach(step.pattern, places, digit);
        step.houses = {static_cast<uint8_t>(confining), other};
        step.digits = digitBit(digit);
        return true;
    }
    return false;
}

} // namespace

// A lock is one digit's: a digit whose places have not changed since a
// whole search last found nothing is passed over.
bool findLockedCandidates(const CandidateGrid& grid, SolvingStep& step)
{
    uint32_t* const unproductive = grid.unproductive.lockedCandidates;
    for (uint8_t house : houseSearchOrder)
        for (int digit = 1; digit <= boardSize; ++digit)
            if (unproductive[digit - 1] != grid.digitChanges(digit) && lockedIn(grid, house, digit, step))
                return true;
    for (int digit = 1; digit <= boardSize; ++digit)
        unproductive[digit - 1] = grid.digitChanges(digit);
    return false;
}
