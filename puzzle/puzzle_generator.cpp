// The puzzle generator: zone growth, the column-by-column solution filler,
// zone scattering for Chaos, the two passes that choose the givens and the
// exact uniqueness test that accepts or rejects a puzzle.
#include "puzzle/puzzle_generator.h"

#include "puzzle/cell_set.h"
#include "puzzle/graded_givens.h"
#include "puzzle/solution_counter.h"

#include <cstring>

namespace {

const GivenRules& rulesFor(Difficulty difficulty)
{
    return levelOf(difficulty).givens;
}

constexpr int maxFillSteps = 5000;
constexpr int maxFirstPassRejections = 5000;
constexpr int maxSecondPassRepeats = 10000;
constexpr int zoneSize = 9;
constexpr unsigned allSlots = 0x1FF; // bit y for row y of a column

// A random cell: the column is drawn before the row.
int drawCell(RandomSource random)
{
    int x = random(boardSize);
    int y = random(boardSize);
    return cellIndex(x, y);
}

// A random candidate slot, by rejection. At least one bit must be set.
int drawSlot(RandomSource random, unsigned candidates)
{
    int slot;
    do
        slot = random(boardSize);
    while (!(candidates >> slot & 1));
    return slot;
}

void clearGrid(int32_t grid[cellCount])
{
    std::memset(grid, 0, sizeof(int32_t) * cellCount);
}

// The cells whose zone is n.
CellSet cellsOfZone(const int32_t zones[cellCount], int n)
{
    CellSet cells;
    for (int i = 0; i < cellCount; ++i)
        if (zones[i] == n)
            cells.add(i);
    return cells;
}

} // namespace

// The unassigned cells and the cells of zones 1-9 while zones grow, and the
// cells each zone may take next.
class PuzzleGenerator::ZoneGrowth {
public:
    explicit ZoneGrowth(const int32_t zones[cellCount])
    {
        for (int i = 0; i < cellCount; ++i) {
            if (zones[i] == 0)
                unassigned.add(i);
            else if (zones[i] >= 1 && zones[i] <= 9)
                members[zones[i]].add(i);
        }
    }

    int size(int n) const { return members[n].count(); }

    // While zone n has no cell, every unassigned cell. Otherwise the
    // unassigned cells beside zone n whose empty area (the unassigned cells
    // 4-connected to them) does not hold a multiple of nine cells. Every area
    // beside the zone is flooded once.
    CellSet candidates(int n) const
    {
        if (members[n].empty())
            return unassigned;
        const CellSet beside = members[n].neighbours() & unassigned;
        CellSet chosen;
        CellSet unmeasured = beside;
        while (!unmeasured.empty()) {
            const CellSet area = unmeasured.lowest().floodedWithin(unassigned);
            if (area.count() % zoneSize != 0)
                chosen = chosen | (area & beside);
            unmeasured = unmeasured & ~area;
        }
        return chosen;
    }

    void assign(int i, int n)
    {
        unassigned.remove(i);
        members[n].add(i);
    }

private:
    CellSet unassigned;
    CellSet members[10]; // element n for zone n; 0 unused
};

// Where each digit already stands on the grid that the filler works on: the
// columns and rows holding it, and the cells whose zone holds it. Kept up to
// date as digits are placed and removed, so a level finds its slots with a
// few mask operations.
class PuzzleGenerator::FillState {
public:
    FillState(const int32_t grid[cellCount], const int32_t zones[cellCount])
    {
        for (int i = 0; i < cellCount; ++i) {
            // Zone numbers reach 81 while a Chaos solution is filled;
            // anything else outside 0-81 constrains nothing.
            zoneOf[i] = zones[i] >= 0 && zones[i] <= cellCount ? zones[i] : -1;
            if (zoneOf[i] >= 0)
                zoneCells[zoneOf[i]].add(i);
        }
        for (int i = 0; i < cellCount; ++i) {
            if (grid[i] == 0)
                emptyCells.add(i);
            else if (grid[i] >= 1 && grid[i] <= 9)
                place(i, grid[i]);
        }
    }

    // The first column without digit d, with the slots of that column where
    // d may go (bit y for row y): an empty cell whose row and zone hold no d.
    // Answers boardSize when every column holds d.
    int openSlots(int d, unsigned& slots) const
    {
        const unsigned lacking = ~columnsHolding[d] & allSlots;
        if (lacking == 0)
            return boardSize;
        int column = 0;
        while (!(lacking >> column & 1))
            ++column;
        slots = emptyCells.column(column) & ~rowsHolding[d] & ~zoneHolding[d].column(column) & allSlots;
        return column;
    }

    // d now stands at cell i, which was empty (or was there from the start).
    void place(int i, int d)
    {
        columnsHolding[d] |= 1u << (i / boardSize);
        rowsHolding[d] |= 1u << (i % boardSize);
        if (zoneOf[i] >= 0)
            zoneHolding[d] = zoneHolding[d] | zoneCells[zoneOf[i]];
        emptyCells.remove(i);
    }

    // Takes back a place(i, d) made where the row, column and zone held no d.
    void remove(int i, int d)
    {
        columnsHolding[d] &= ~(1u << (i / boardSize));
        rowsHolding[d] &= ~(1u << (i % boardSize));
        if (zoneOf[i] >= 0)
            zoneHolding[d] = zoneHolding[d] & ~zoneCells[zoneOf[i]];
        emptyCells.add(i);
    }

private:
    int zoneOf[cellCount];
    CellSet zoneCells[cellCount + 1];
    CellSet emptyCells;
    unsigned columnsHolding[10] = {};
    unsigned rowsHolding[10] = {};
    CellSet zoneHolding[10];
};

// The four counts behind mayGive and mustGive, kept for every row, column,
// zone and digit as givens are placed.
class PuzzleGenerator::GivenTally {
public:
    explicit GivenTally(const PuzzleModel& model) : model(model) {}

    // Counts the givens already on the grid.
    void countGrid()
    {
        clear();
        for (int i = 0; i < cellCount; ++i)
            if (model.givens[i] != 0)
                add(i);
    }

    void clear()
    {
        std::memset(rows, 0, sizeof rows);
        std::memset(columns, 0, sizeof columns);
        std::memset(zones, 0, sizeof zones);
        std::memset(digits, 0, sizeof digits);
        givens = 0;
    }

    // Cell i has just become a given.
    void add(int i)
    {
        ++rows[i % boardSize];
        ++columns[i / boardSize];
        ++zones[zoneSlot(model.zones[i])];
        ++digits[digitSlot(model.givens[i])];
        ++givens;
    }

    int total() const { return givens; }

    // Every count below `limit`, for a cell that is not given yet.
    bool mayGive(int i, int limit) const
    {
        if (model.givens[i] != 0)
            return false;
        return rows[i % boardSize] < limit && columns[i / boardSize] < limit
            && zones[zoneSlot(model.zones[i])] < limit && digits[digitSlot(model.solution[i])] < limit;
    }

    // Any count at most `bound`, for a cell that is not given yet.
    bool mustGive(int i, int bound) const
    {
        if (model.givens[i] != 0)
            return false;
        return rows[i % boardSize] <= bound || columns[i / boardSize] <= bound
            || zones[zoneSlot(model.zones[i])] <= bound || digits[digitSlot(model.solution[i])] <= bound;
    }

private:
    // Zones are 1-9 once a puzzle has its givens chosen; other numbers share
    // one spare slot.
    static int zoneSlot(int32_t zone) { return zone >= 0 && zone <= 9 ? zone : 10; }
    // Digits and givens likewise: 0 counts nothing, since only givens count.
    static int digitSlot(int32_t digit) { return digit >= 0 && digit <= 9 ? digit : 10; }

    const PuzzleModel& model;
    int rows[boardSize] = {};
    int columns[boardSize] = {};
    int zones[11] = {};
    int digits[11] = {};
    int givens = 0;
};

PuzzleGenerator::PuzzleGenerator(PuzzleModel& model, PuzzleKind kind, Difficulty difficulty,
                                 RandomSource random, GenerationWatch* watch)
    : model(model), kind(kind), difficulty(difficulty), random(random), watch(watch)
{
}

bool PuzzleGenerator::generate()
{
    makeZones();
    makeSolution();
    return chooseGivens();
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

// One cell per step: the zone being grown takes a random candidate, and a
// full zone hands over to the next. There is no second choice anywhere, so
// the first dead end gives up the whole growth and takes back every cell it
// assigned.
bool PuzzleGenerator::growZones(int n)
{
    ZoneGrowth growth(model.zones);
    int assigned[cellCount];
    int assignedCount = 0;
    while (true) {
        while (n <= 9 && growth.size(n) >= zoneSize)
            ++n;
        if (n > 9)
            return true;

        const CellSet candidates = growth.candidates(n);
        if (candidates.empty()) {
            for (int k = 0; k < assignedCount; ++k)
                model.zones[assigned[k]] = 0;
            return false;
        }

        int chosen;
        do
            chosen = drawCell(random);
        while (!candidates.has(chosen));
        model.zones[chosen] = n;
        growth.assign(chosen, n);
        assigned[assignedCount++] = chosen;
    }
}

bool PuzzleGenerator::touchesZone(int x, int y, int n) const
{
    return cellsOfZone(model.zones, n).neighbours().has(cellIndex(x, y));
}

int PuzzleGenerator::measureEmptyArea(int x, int y) const
{
    const CellSet unassigned = cellsOfZone(model.zones, 0);
    const int i = cellIndex(x, y);
    return unassigned.has(i) ? CellSet::single(i).floodedWithin(unassigned).count() : 0;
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
    FillState state(model.solution, model.zones);
    return fillSolution(d, state);
}

// Only the first two columns of each digit backtrack; in any later column the
// first failure gives up the attempt, and the step cap ends hopeless ones.
bool PuzzleGenerator::fillSolution(int d, FillState& state)
{
    int column;
    unsigned slots = 0;
    while (true) {
        if (d > 9)
            return true;
        if (++model.fillSteps > maxFillSteps)
            return false;
        column = state.openSlots(d, slots);
        if (column < boardSize)
            break;
        ++d;
    }

    unsigned scanned = allSlots; // the slots the scan still passes over
    while (slots & scanned) {
        const int row = drawSlot(random, slots);
        const int i = cellIndex(column, row);
        model.solution[i] = d;
        state.place(i, d);
        if (fillSolution(d, state))
            return true;
        state.remove(i, d);
        model.solution[i] = 0;
        slots &= ~(1u << row);
        if (column >= 2)
            return false;
        // The scan starts again after slot 0: a candidate left alone there
        // starts no further attempt.
        scanned = allSlots & ~1u;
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
            chosen = drawCell(random);
        while (model.zones[chosen] != 0 || model.solution[chosen] != digit);
        model.zones[chosen] = zone;
    }
}

// ---- Givens -----------------------------------------------------------------

bool PuzzleGenerator::mayGive(int x, int y) const
{
    GivenTally tally(model);
    tally.countGrid();
    return tally.mayGive(cellIndex(x, y), rulesFor(difficulty).admitBelow);
}

bool PuzzleGenerator::mustGive(int x, int y) const
{
    GivenTally tally(model);
    tally.countGrid();
    return tally.mustGive(cellIndex(x, y), rulesFor(difficulty).mustGiveAtMost);
}

// Each failed check leads to a retry: the first pass starts over on the same
// puzzle, everything else replaces the puzzle. A loop, so retries never
// deepen the stack. Levels graded by technique thin the solution instead,
// and replace the puzzle until its grade lies in their band.
bool PuzzleGenerator::chooseGivens()
{
    const Level& level = levelOf(difficulty);
    if (level.graded()) {
        while (!thinGivensIntoBand(model, kind, level.grades, random))
            if (!replacePuzzle())
                return false;
        return true;
    }
    const int minimum = rulesFor(difficulty).minimumAbove;
    GivenTally tally(model);
    while (true) {
        while (!placeFirstGivens(tally)) {
        }
        if (placeRequiredGivens(tally) && tally.total() > minimum && hasOneCompletion())
            return true;
        if (!replacePuzzle())
            return false;
    }
}

bool PuzzleGenerator::placeFirstGivens(GivenTally& tally)
{
    clearGrid(model.givens);
    tally.clear();
    const GivenRules& rules = rulesFor(difficulty);
    int placed = 0;
    int rejections = 0;
    while (placed < rules.firstGivens) {
        const int i = drawCell(random);
        if (tally.mayGive(i, rules.admitBelow)) {
            model.givens[i] = model.solution[i];
            tally.add(i);
            ++placed;
        } else if (++rejections > maxFirstPassRejections) {
            return false;
        }
    }
    return true;
}

bool PuzzleGenerator::placeRequiredGivens(GivenTally& tally)
{
    const int bound = rulesFor(difficulty).mustGiveAtMost;
    bool visited[cellCount] = {};
    int visitedCount = 0;
    int repeats = 0;
    while (visitedCount < cellCount) {
        const int i = drawCell(random);
        if (visited[i]) {
            if (++repeats > maxSecondPassRepeats)
                return false;
            continue;
        }
        if (tally.mustGive(i, bound)) {
            model.givens[i] = model.solution[i];
            tally.add(i);
        }
        visited[i] = true;
        ++visitedCount;
    }
    return true;
}

// Exactly one completion: the givens leave no choice, and the one grid they
// lead to is the solution they were taken from.
bool PuzzleGenerator::hasOneCompletion() const
{
    return countCompletions(model.zones, model.givens, 2) == 1;
}

bool PuzzleGenerator::replacePuzzle()
{
    if (watch) {
        if (watch->stopAsked.load(std::memory_order_relaxed))
            return false;
        watch->tried.fetch_add(1, std::memory_order_relaxed);
    }
    makeZones();
    makeSolution();
    return true;
}
