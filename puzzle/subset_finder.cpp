// Naked and hidden subsets of two to four. Naked: n cells of a house whose
// candidates are n digits between them, so no other cell of the house holds
// those digits. Hidden: n digits that fit only in the same n cells of a
// house, so those cells hold nothing else.
#include "puzzle/combinations.h"
#include "puzzle/technique_finders.h"

namespace {

// Searches the houses one by one for n cells and n digits that belong together and still rule
// something out. Both searches first narrow the house to the cells or digits that could take part,
// then try combinations of n of them, and write to the step only when a candidate can go. A house
// searched in vain is remembered on the grid, per kind and size, and skipped until its candidates
// change.
constexpr Technique nakedTechniques[5] = {Technique::NakedPair, Technique::NakedPair, Technique::NakedPair,
                                          Technique::NakedTriple, Technique::NakedQuad};
// Indexed by subset size, 2 to 4; entries 0 and 1 just fill the places below.
constexpr Technique hiddenTechniques[5] = {Technique::HiddenPair, Technique::HiddenPair, Technique::HiddenPair,
                                           Technique::HiddenTriple, Technique::HiddenQuad};

// For a hidden subset the cells still hold other candidates; limiting the pattern to `digits`
// keeps those out of it.
void recordSubset(const CandidateGrid& grid, int house, const CellSet& cells, unsigned digits, SolvingStep& step)
{
    addCandidates(step.pattern, grid, cells, digits);
    step.houses.push_back(static_cast<uint8_t>(house));
    step.digits = digits;
}

bool nakedIn(const CandidateGrid& grid, int house, int size, SolvingStep& step)
{
    const CellSet open = grid.openCells() & grid.houses().cells[house];
    int cells[boardSize];
    unsigned candidates[boardSize];
    int count = 0;
    // A cell with more than `size` candidates would push the union past `size` digits by itself.
    for (int cell : open)
        if (bitCount(grid.candidates(cell)) <= size) {
            candidates[count] = grid.candidates(cell);
            cells[count++] = cell;
        }
    // Without an open cell outside the subset there is nothing to remove.
    if (open.count() <= size)
        return false;
    return anyCombinationWithin(count, size, candidates, bitCount, [&](const int* chosen) {
        unsigned digits = 0;
        CellSet subset;
        for (int k = 0; k < size; ++k) {
            digits |= grid.candidates(cells[chosen[k]]);
            subset.add(cells[chosen[k]]);
        }
        // The cells need not hold all the digits: {1,2}, {2,3} and {1,3} unite to three digits and
        // make a triple.
        if (bitCount(digits) != size)
            return false;
        addCandidates(step.eliminations, grid, open & ~subset, digits);
        // Nothing has been written to the step here, so the next combination starts with its lists
        // still empty.
        if (step.eliminations.empty())
            return false;
        step.technique = nakedTechniques[size];
        recordSubset(grid, house, subset, digits, step);
        return true;
    });
}

bool hiddenIn(const CandidateGrid& grid, int house, int size, SolvingStep& step)
{
    const CellSet& houseCells = grid.houses().cells[house];
    int digits[boardSize];
    CellSet places[boardSize];
    int count = 0;
    for (int d = 1; d <= boardSize; ++d) {
        const int placeCount = grid.placesIn(house, d);
        // A digit without a place must stay out: paired with a digit that has two places, it would
        // add no cell and pass for a hidden pair.
        if (placeCount != 0 && placeCount <= size) {
            digits[count] = d;
            places[count++] = grid.cellsWith(d) & houseCells;
        }
    }
    const auto members = [](const CellSet& cells) { return cells.count(); };
    return anyCombinationWithin(count, size, places, members, [&](const int* chosen) {
        unsigned subsetDigits = 0;
        CellSet subset;
        for (int k = 0; k < size; ++k) {
            subsetDigits |= digitBit(digits[chosen[k]]);
            subset = subset | places[chosen[k]];
        }
        if (subset.count() != size)
            return false;
        addCandidates(step.eliminations, grid, subset, ~subsetDigits);
        if (step.eliminations.empty())
            return false;
        step.technique = hiddenTechniques[size];
        recordSubset(grid, house, subset, subsetDigits, step);
        return true;
    });
}

} // namespace

// Each house in turn, but those whose candidates have not changed since
// the search last found nothing there: a subset lies within its house.
template <class InHouse>
bool findInChangedHouses(const CandidateGrid& grid, uint32_t (&unproductive)[houseCount], InHouse inHouse)
{
    for (uint8_t house : houseSearchOrder) {
        if (unproductive[house] == grid.houseChanges(house))
            continue;
        // A find leaves the house unmarked, as it may hold another subset even if its candidates
        // stay the same.
        if (inHouse(house))
            return true;
        unproductive[house] = grid.houseChanges(house);
    }
    return false;
}

bool findNakedSubset(const CandidateGrid& grid, int size, SolvingStep& step)
{
    // The memory starts at pairs, hence size - 2; each size has its own, since a house without a
    // pair may still hold a triple.
    return findInChangedHouses(grid, grid.unproductive.nakedSubset[size - 2],
                               [&](int house) { return nakedIn(grid, house, size, step); });
}

bool findHiddenSubset(const CandidateGrid& grid, int size, SolvingStep& step)
{
    return findInChangedHouses(grid, grid.unproductive.hiddenSubset[size - 2],
                               [&](int house) { return hiddenIn(grid, house, size, step); });
}
