// Fish of size n: X-wing (2), swordfish (3), jellyfish (4). When a digit's
// places in n rows all lie in the same n columns, each of those columns
// takes the digit in one of the rows, so it leaves the rest of the columns;
// and the same with rows and columns swapped.
#include "puzzle/combinations.h"
#include "puzzle/technique_finders.h"

namespace {

constexpr Technique fishTechniques[5] = {Technique::XWing, Technique::XWing, Technique::XWing,
                                         Technique::Swordfish, Technique::Jellyfish};

// A digit's places along the lines of one direction: bit k of line j is
// the cell at position k of line j.
struct LinePlaces {
    unsigned byRow[boardSize] = {};    // bit x for column x
    unsigned byColumn[boardSize] = {}; // bit y for row y
};

LinePlaces placesOf(const CellSet& cells)
{
    LinePlaces places;
    for (int x = 0; x < boardSize; ++x) {
        places.byColumn[x] = cells.column(x);
        for (unsigned rows = places.byColumn[x]; rows != 0; rows &= rows - 1)
            places.byRow[__builtin_ctz(rows)] |= 1u << x;
    }
    return places;
}

// The cells at the given positions (bit k for position k) of a row or column.
CellSet cellsOnLine(bool row, int line, unsigned positions)
{
    CellSet cells;
    for (; positions != 0; positions &= positions - 1) {
        const int position = __builtin_ctz(positions);
        cells.add(row ? cellIndex(position, line) : cellIndex(line, position));
    }
    return cells;
}

int lineHouse(bool row, int line) { return row ? rowHouse(line) : columnHouse(line); }

void recordFish(int digit, int size, bool rowsAreBase, unsigned baseLines, unsigned coverLines,
                const unsigned* base, SolvingStep& step)
{
    step.technique = fishTechniques[size];
    for (int line = 0; line < boardSize; ++line)
        if (baseLines >> line & 1) {
            addEach(step.pattern, cellsOnLine(rowsAreBase, line, base[line]), digit);
            step.houses.push_back(static_cast<uint8_t>(lineHouse(rowsAreBase, line)));
        }
    for (int line = 0; line < boardSize; ++line)
        if (coverLines >> line & 1)
            step.houses.push_back(static_cast<uint8_t>(lineHouse(!rowsAreBase, line)));
    step.digits = digitBit(digit);
}

// Base lines in rows (or columns), cover lines across them.
bool fishAlong(const LinePlaces& places, int digit, int size, bool rowsAreBase, SolvingStep& step)
{
    const unsigned* base = rowsAreBase ? places.byRow : places.byColumn;
    const unsigned* cover = rowsAreBase ? places.byColumn : places.byRow;
    int lines[boardSize];
    unsigned positions[boardSize];
    int count = 0;
    for (int line = 0; line < boardSize; ++line)
        if (bitCount(base[line]) >= 2 && bitCount(base[line]) <= size) {
            positions[count] = base[line];
            lines[count++] = line;
        }
    return anyCombinationWithin(count, size, positions, bitCount, [&](const int* chosen) {
        unsigned coverLines = 0, baseLines = 0;
        for (int k = 0; k < size; ++k) {
            coverLines |= base[lines[chosen[k]]];
            baseLines |= 1u << lines[chosen[k]];
        }
        if (bitCount(coverLines) != size)
            return false;
        for (int line = 0; line < boardSize; ++line)
            if (coverLines >> line & 1)
                addEach(step.eliminations, cellsOnLine(!rowsAreBase, line, cover[line] & ~baseLines), digit);
        if (step.eliminations.empty())
            return false;
        recordFish(digit, size, rowsAreBase, baseLines, coverLines, base, step);
        return true;
    });
}

} // namespace

bool findFish(const CandidateGrid& grid, int size, SolvingStep& step)
{
    // A fish is one digit's: a digit whose places have not changed since
    // the search last found nothing for it is passed over.
    uint32_t* const unproductive = grid.unproductive.fish[size - 2];
    for (int digit = 1; digit <= boardSize; ++digit) {
        if (unproductive[digit - 1] == grid.digitChanges(digit))
            continue;
        const LinePlaces places = placesOf(grid.cellsWith(digit));
        for (bool rowsAreBase : {true, false})
            if (fishAlong(places, digit, size, rowsAreBase, step))
                return true;
        unproductive[digit - 1] = grid.digitChanges(digit);
    }
    return false;
}
