// The puzzle generator: zone growth, the column-by-column solution filler,
// zone scattering for Chaos, the two passes that choose the givens and the
// randomized solving runs that accept or reject a puzzle.
#include "puzzle/puzzle_generator.h"

#include "app/utilities.h"

#include <cstring>

namespace {

// What each difficulty asks of the givens.
struct GivenRules {
    int firstGivens;  // givens placed by the first pass
    int admitBelow;   // first pass: every count must be below this
    int mustGiveAtMost; // second pass: a cell must be given when a count is at most this
    int minimumAbove; // the final number of givens must be above this
};

constexpr GivenRules givenRules[3] = {
    {41, 5, 4, 42}, // Easy
    {26, 4, 2, 29}, // Normal
    {23, 4, 1, 25}, // Hard
};

const GivenRules& rulesFor(Difficulty difficulty)
{
    int d = static_cast<int>(difficulty);
    return givenRules[d >= 0 && d <= 2 ? d : 0];
}

constexpr int maxFillSteps = 5000;
constexpr int maxFirstPassRejections = 5000;
constexpr int maxSecondPassRepeats = 10000;
constexpr int solvingRuns = 4;

// A random cell: the column is drawn before the row.
int drawCell()
{
    int x = randomBelow(boardSize);
    int y = randomBelow(boardSize);
    return cellIndex(x, y);
}

// A random candidate slot, by rejection. At least one must be set.
int drawSlot(const bool candidates[boardSize])
{
    int slot;
    do
        slot = randomBelow(boardSize);
    while (!candidates[slot]);
    return slot;
}

void clearGrid(int32_t grid[cellCount])
{
    std::memset(grid, 0, sizeof(int32_t) * cellCount);
}

} // namespace

// Where each digit already stands on a grid that the filler or the solver
// works on: the columns, rows and zones holding it. Kept up to date as
// digits are placed and removed, so a level finds its slots without
// scanning the whole grid.
class PuzzleGenerator::DigitPlaces {
public:
    DigitPlaces(const int32_t grid[cellCount], const int32_t zones[cellCount])
        : grid(grid), zones(zones)
    {
        for (int x = 0; x < boardSize; ++x)
            for (int y = 0; y < boardSize; ++y)
                if (grid[cellIndex(x, y)] >= 1 && grid[cellIndex(x, y)] <= 9)
                    mark(x, y, grid[cellIndex(x, y)], true);
    }

    // The first column without digit d, with the slots of that column where
    // d may go: an empty cell whose row and zone hold no d. Answers
    // boardSize when every column holds d.
    int openSlots(int d, bool candidates[boardSize]) const
    {
        int column = 0;
        while (column < boardSize && (columns[d] >> column & 1))
            ++column;
        if (column == boardSize)
            return boardSize;
        for (int y = 0; y < boardSize; ++y) {
            const int zone = zoneSlot(cellIndex(column, y));
            candidates[y] = grid[cellIndex(column, y)] == 0 && !(rows[d] >> y & 1)
                && !(zone >= 0 && zoneHolds[d][zone]);
        }
        return column;
    }

    // Records that d now stands (on) or no longer stands (off) at (x, y).
    void mark(int x, int y, int d, bool on)
    {
        const uint16_t columnBit = static_cast<uint16_t>(1u << x);
        const uint16_t rowBit = static_cast<uint16_t>(1u << y);
        columns[d] = on ? columns[d] | columnBit : columns[d] & ~columnBit;
        rows[d] = on ? rows[d] | rowBit : rows[d] & ~rowBit;
        const int zone = zoneSlot(cellIndex(x, y));
        if (zone >= 0)
            zoneHolds[d][zone] = on;
    }

private:
    // Zone numbers reach 81 while a Chaos solution is filled; anything else
    // outside 0-81 constrains nothing.
    int zoneSlot(int i) const
    {
        return zones[i] >= 0 && zones[i] <= cellCount ? zones[i] : -1;
    }

    const int32_t* grid;
    const int32_t* zones;
    uint16_t columns[10] = {};
    uint16_t rows[10] = {};
    bool zoneHolds[10][cellCount + 1] = {};
};

PuzzleGenerator::PuzzleGenerator(PuzzleModel& model, PuzzleKind kind, Difficulty difficulty)
    : model(model), kind(kind), difficulty(difficulty)
{
}

void PuzzleGenerator::generate()
{
    makeZones();
    makeSolution();
    chooseGivens();
}

// ---- Zones ------------------------------------------------------------------

void PuzzleGenerator::makeZones()
{
    switch (kind) {
    case PuzzleKind::Random:
        growRandomZones();
        break;
    case PuzzleKind::Chaos:
        fillChaosSolution();
        break;
    case PuzzleKind::Classic:
    default:
        for (int x = 0; x < boardSize; ++x)
            for (int y = 0; y < boardSize; ++y)
                model.zones[cellIndex(x, y)] = 3 * (y / 3) + x / 3 + 1;
        break;
    }
}

void PuzzleGenerator::growRandomZones()
{
    model.fillSteps = 0;
    clearGrid(model.zones);
    while (!growZones(1)) {
    }
    model.fillSteps = 0;
}

// Every cell starts as its own zone, so the zone rule constrains nothing and
// the solution only needs each digit once per row and column. The real zones
// come from scatterZones().
void PuzzleGenerator::fillChaosSolution()
{
    bool filled;
    do {
        for (int x = 0; x < boardSize; ++x)
            for (int y = 0; y < boardSize; ++y)
                model.zones[cellIndex(x, y)] = 9 * y + x + 1;
        model.fillSteps = 0;
        clearGrid(model.solution);
        filled = fillSolution(1);
    } while (!filled);
    model.fillSteps = 0;
}

bool PuzzleGenerator::growZones(int n)
{
    int size = 0;
    while (true) {
        if (n > 9)
            return true;
        size = 0;
        for (int i = 0; i < cellCount; ++i)
            size += model.zones[i] == n;
        if (size < 9)
            break;
        ++n;
    }

    bool candidates[cellCount] = {};
    bool anyCandidate = false;
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            int i = cellIndex(x, y);
            if (model.zones[i] != 0)
                continue;
            candidates[i] = size == 0
                || (touchesZone(x, y, n) && measureEmptyArea(x, y) % 9 != 0);
            anyCandidate = anyCandidate || candidates[i];
        }
    }
    if (!anyCandidate)
        return false;

    int chosen;
    do
        chosen = drawCell();
    while (!candidates[chosen]);

    model.zones[chosen] = n;
    if (growZones(n))
        return true;
    model.zones[chosen] = 0;
    return false;
}

bool PuzzleGenerator::touchesZone(int x, int y, int n) const
{
    return (x > 0 && model.zones[cellIndex(x - 1, y)] == n)
        || (x < boardSize - 1 && model.zones[cellIndex(x + 1, y)] == n)
        || (y > 0 && model.zones[cellIndex(x, y - 1)] == n)
        || (y < boardSize - 1 && model.zones[cellIndex(x, y + 1)] == n);
}

int PuzzleGenerator::measureEmptyArea(int x, int y)
{
    int size = floodEmptyArea(x, y);
    clearMarkedArea();
    return size;
}

// Marks the unassigned cells reached from (x, y) with -1 and counts them.
int PuzzleGenerator::floodEmptyArea(int x, int y)
{
    if (x < 0 || x >= boardSize || y < 0 || y >= boardSize)
        return 0;
    int32_t& zone = model.zones[cellIndex(x, y)];
    if (zone != 0)
        return 0;
    zone = -1;
    return 1 + floodEmptyArea(x - 1, y) + floodEmptyArea(x + 1, y)
        + floodEmptyArea(x, y - 1) + floodEmptyArea(x, y + 1);
}

void PuzzleGenerator::clearMarkedArea()
{
    for (int32_t& zone : model.zones)
        if (zone == -1)
            zone = 0;
}

// ---- Solution ---------------------------------------------------------------

void PuzzleGenerator::makeSolution()
{
    if (kind == PuzzleKind::Chaos) {
        scatterZones();
        return;
    }
    clearGrid(model.solution);
    while (true) {
        model.fillSteps = 0;
        if (fillSolution(1))
            break;
        makeZones();
    }
    model.fillSteps = 0;
}

bool PuzzleGenerator::fillSolution(int d)
{
    DigitPlaces places(model.solution, model.zones);
    return fillSolution(d, places);
}

// Only the first two columns of each digit backtrack; in any later column the
// first failure gives up the attempt, and the step cap ends hopeless ones.
bool PuzzleGenerator::fillSolution(int d, DigitPlaces& places)
{
    int column;
    bool candidates[boardSize];
    while (true) {
        if (d > 9)
            return true;
        if (++model.fillSteps > maxFillSteps)
            return false;
        column = places.openSlots(d, candidates);
        if (column < boardSize)
            break;
        ++d;
    }

    int slot = 0;
    while (slot < boardSize) {
        if (!candidates[slot]) {
            ++slot;
            continue;
        }
        const int row = drawSlot(candidates);
        int32_t& target = model.solution[cellIndex(column, row)];
        target = d;
        places.mark(column, row, d, true);
        if (fillSolution(d, places))
            return true;
        places.mark(column, row, d, false);
        target = 0;
        candidates[row] = false;
        if (column >= 2)
            return false;
        // The scan starts again after slot 0: a candidate left alone there
        // starts no further attempt.
        slot = 1;
    }
    return false;
}

void PuzzleGenerator::scatterZones()
{
    clearGrid(model.zones);
    for (int i = 0; i < cellCount; ++i) {
        const int digit = i % 9 + 1;
        const int zone = i / 9 + 1;
        int chosen;
        do
            chosen = drawCell();
        while (model.zones[chosen] != 0 || model.solution[chosen] != digit);
        model.zones[chosen] = zone;
    }
}

// ---- Givens -----------------------------------------------------------------

PuzzleGenerator::GivenCounts PuzzleGenerator::countGivens(int x, int y) const
{
    const int32_t digit = model.solution[cellIndex(x, y)];
    const int32_t zone = model.zones[cellIndex(x, y)];
    GivenCounts counts = {0, 0, 0, 0};
    for (int cx = 0; cx < boardSize; ++cx) {
        for (int cy = 0; cy < boardSize; ++cy) {
            const int i = cellIndex(cx, cy);
            if (model.givens[i] == 0)
                continue;
            counts.row += cy == y;
            counts.column += cx == x;
            counts.zone += model.zones[i] == zone;
            counts.digit += model.givens[i] == digit;
        }
    }
    return counts;
}

bool PuzzleGenerator::mayGive(int x, int y) const
{
    if (model.givens[cellIndex(x, y)] != 0)
        return false;
    const int limit = rulesFor(difficulty).admitBelow;
    const GivenCounts c = countGivens(x, y);
    return c.row < limit && c.column < limit && c.zone < limit && c.digit < limit;
}

bool PuzzleGenerator::mustGive(int x, int y) const
{
    if (model.givens[cellIndex(x, y)] != 0)
        return false;
    const int bound = rulesFor(difficulty).mustGiveAtMost;
    const GivenCounts c = countGivens(x, y);
    return c.row <= bound || c.column <= bound || c.zone <= bound || c.digit <= bound;
}

// Each failed check leads to a retry: the first pass starts over on the same
// puzzle, everything else replaces the puzzle. A loop, so retries never
// deepen the stack.
void PuzzleGenerator::chooseGivens()
{
    const int minimum = rulesFor(difficulty).minimumAbove;
    while (true) {
        while (!placeFirstGivens()) {
        }
        if (placeRequiredGivens() && givenCount() > minimum && passesSolvingRuns())
            return;
        replacePuzzle();
    }
}

bool PuzzleGenerator::placeFirstGivens()
{
    clearGrid(model.givens);
    const int target = rulesFor(difficulty).firstGivens;
    int placed = 0;
    int rejections = 0;
    while (placed < target) {
        const int i = drawCell();
        if (mayGive(i / boardSize, i % boardSize)) {
            model.givens[i] = model.solution[i];
            ++placed;
        } else if (++rejections > maxFirstPassRejections) {
            return false;
        }
    }
    return true;
}

bool PuzzleGenerator::placeRequiredGivens()
{
    bool visited[cellCount] = {};
    int visitedCount = 0;
    int repeats = 0;
    while (visitedCount < cellCount) {
        const int i = drawCell();
        if (visited[i]) {
            if (++repeats > maxSecondPassRepeats)
                return false;
            continue;
        }
        if (mustGive(i / boardSize, i % boardSize))
            model.givens[i] = model.solution[i];
        visited[i] = true;
        ++visitedCount;
    }
    return true;
}

int PuzzleGenerator::givenCount() const
{
    int count = 0;
    for (int32_t given : model.givens)
        count += given != 0;
    return count;
}

bool PuzzleGenerator::passesSolvingRuns()
{
    for (int run = 0; run < solvingRuns; ++run) {
        int32_t work[cellCount];
        std::memcpy(work, model.givens, sizeof work);
        if (!matchesSolution(work))
            return false;
    }
    return true;
}

void PuzzleGenerator::replacePuzzle()
{
    makeZones();
    makeSolution();
}

bool PuzzleGenerator::matchesSolution(int32_t work[cellCount])
{
    while (!solveRandomly(1, work)) {
    }
    return std::memcmp(work, model.solution, sizeof(int32_t) * cellCount) == 0;
}

bool PuzzleGenerator::solveRandomly(int d, int32_t work[cellCount])
{
    DigitPlaces places(work, model.zones);
    return solveRandomly(d, work, places);
}

// The filler's scheme on the work grid, without a step cap: after a failed
// attempt the scan goes on with the next slot, in every column.
bool PuzzleGenerator::solveRandomly(int d, int32_t work[cellCount], DigitPlaces& places)
{
    int column;
    bool candidates[boardSize];
    while (true) {
        if (d > 9)
            return true;
        column = places.openSlots(d, candidates);
        if (column < boardSize)
            break;
        ++d;
    }

    for (int slot = 0; slot < boardSize; ++slot) {
        if (!candidates[slot])
            continue;
        const int row = drawSlot(candidates);
        int32_t& target = work[cellIndex(column, row)];
        target = d;
        places.mark(column, row, d, true);
        if (solveRandomly(d, work, places))
            return true;
        places.mark(column, row, d, false);
        target = 0;
        candidates[row] = false;
    }
    return false;
}
