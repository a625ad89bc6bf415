// The plain reference generator and its completion counter.
#include "tests/puzzle/reference_generator.h"

#include "base/utilities.h"

namespace {

// Easy, Normal, Hard.
const int firstGivens[3] = {41, 26, 23};
// A cell is admitted in step 1 only while its row, column, zone and digit each have fewer givens
// than this.
const int admitBelow[3] = {5, 4, 4};
// In step 2 a cell becomes a given when any one of those four counts is at or below this.
const int mustGiveAtMost[3] = {4, 2, 1};
// The total must exceed this, so the smallest accepted numbers of givens are 43, 30 and 26.
const int minimumAbove[3] = {42, 29, 25};

// The two draws are separate statements because the order of calls within one expression is not
// fixed, and the column must be drawn before the row to keep the sequence of random numbers.
int drawCell()
{
    int x = randomBelow(9);
    int y = randomBelow(9);
    return x * 9 + y;
}

// Skips the cell itself, so it can also check a digit that already stands in the grid. Cells are
// numbered by column, so i / 9 is the column and i % 9 the row.
bool digitAllowed(const int32_t zones[cellCount], const int32_t grid[cellCount], int cell, int digit)
{
    for (int i = 0; i < cellCount; ++i) {
        if (i == cell || grid[i] != digit)
            continue;
        if (i / 9 == cell / 9 || i % 9 == cell % 9 || zones[i] == zones[cell])
            return false;
    }
    return true;
}

// The grid is shared by all levels and each restores the cell it filled; found also runs through
// all levels, so reaching the limit stops every one of them.
void countPlainly(const int32_t zones[cellCount], int32_t grid[cellCount], int limit, int& found)
{
    // 10 is more than the nine digits a cell can allow, so the first open cell is always taken.
    // best stays -1 only when the grid is full, which counts as one completion.
    int best = -1, bestAllowed = 10;
    for (int i = 0; i < cellCount; ++i) {
        if (grid[i] != 0)
            continue;
        int allowed = 0;
        for (int digit = 1; digit <= 9; ++digit)
            allowed += digitAllowed(zones, grid, i, digit);
        if (allowed < bestAllowed) {
            best = i;
            bestAllowed = allowed;
        }
    }
    if (best < 0) {
        ++found;
        return;
    }
    // An open cell that allows no digit makes this loop do nothing, which sends the search back to
    // the previous cell.
    for (int digit = 1; digit <= 9 && found < limit; ++digit) {
        if (!digitAllowed(zones, grid, best, digit))
            continue;
        grid[best] = digit;
        countPlainly(zones, grid, limit, found);
        grid[best] = 0;
    }
}

} // namespace

int plainCompletionCount(const int32_t zones[cellCount], const int32_t givens[cellCount], int limit)
{
    int32_t grid[cellCount];
    for (int i = 0; i < cellCount; ++i)
        grid[i] = givens[i];
    // The search checks only the digits it adds itself, so givens that already clash must be
    // caught here.
    for (int i = 0; i < cellCount; ++i)
        if (grid[i] != 0 && !digitAllowed(zones, grid, i, grid[i]))
            return 0;
    int found = 0;
    countPlainly(zones, grid, limit, found);
    return found;
}

// Keeps a reference, so the model must outlive the generator; zones, solution, givens and the step
// count are all written into it.
ReferenceGenerator::ReferenceGenerator(PuzzleModel& model, PuzzleKind kind, Difficulty difficulty)
    : m(model), kind(kind), difficulty(difficulty)
{
}

void ReferenceGenerator::generate()
{
    makeZones();
    makeSolution();
    chooseGivens();
}

void ReferenceGenerator::makeZones()
{
    if (kind == PuzzleKind::Classic) {
        // For example, the cell at x = 4, y = 7 gets zone 3 * 2 + 1 + 1 = 8.
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                m.zones[x * 9 + y] = 3 * (y / 3) + (x / 3) + 1;
    } else if (kind == PuzzleKind::Random) {
        m.fillSteps = 0;
        for (int i = 0; i < cellCount; ++i)
            m.zones[i] = 0;
        // A failed attempt takes back every cell it assigned, so the next one starts from an empty
        // board with new random numbers.
        while (!growZones(1)) {
        }
        m.fillSteps = 0;
    } else {
        bool filled = false;
        while (!filled) {
            // Every cell gets a zone number of its own, from 1 to 81, so the zone rule excludes
            // nothing and fillSolution is bound by rows and columns alone. The real zones come
            // later, from scatterZones.
            for (int x = 0; x < 9; ++x)
                for (int y = 0; y < 9; ++y)
                    m.zones[x * 9 + y] = 9 * y + x + 1;
            // Must be reset for each attempt: once the count has passed its limit, every further
            // call would fail at once.
            m.fillSteps = 0;
            for (int i = 0; i < cellCount; ++i)
                m.solution[i] = 0;
            filled = fillSolution(1);
        }
        m.fillSteps = 0;
    }
}

// Skips zones that already have nine cells, adds one cell to the first unfinished zone and
// recurses. Each level tries a single random cell; if the rest fails, it clears that cell and
// gives up without trying another.
bool ReferenceGenerator::growZones(int n)
{
    int count = 0;
    while (true) {
        if (n > 9)
            return true;
        count = 0;
        for (int i = 0; i < cellCount; ++i)
            if (m.zones[i] == n)
                ++count;
        if (count != 9)
            break;
        n = n + 1;
    }

    bool candidate[cellCount] = {};
    bool anyCandidate = false;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (m.zones[x * 9 + y] != 0)
                continue;
            if (count == 0)
                candidate[x * 9 + y] = true;
            else if (touchesZone(x, y, n) && measureEmptyArea(x, y) % 9 != 0)
                candidate[x * 9 + y] = true;
            if (candidate[x * 9 + y])
                anyCandidate = true;
        }
    }
    // Without this check the draw below would never end.
    if (!anyCandidate)
        return false;

    int cell = drawCell();
    while (!candidate[cell])
        cell = drawCell();
    m.zones[cell] = n;
    if (growZones(n))
        return true;
    m.zones[cell] = 0;
    return false;
}

bool ReferenceGenerator::touchesZone(int x, int y, int n) const
{
    // The edge tests are needed because the cells are numbered in one run: one step past row 8
    // would land in row 0 of the next column.
    if (x > 0 && m.zones[(x - 1) * 9 + y] == n)
        return true;
    if (x < 8 && m.zones[(x + 1) * 9 + y] == n)
        return true;
    if (y > 0 && m.zones[x * 9 + y - 1] == n)
        return true;
    if (y < 8 && m.zones[x * 9 + y + 1] == n)
        return true;
    return false;
}

// The flood marks cells with -1 in the zones themselves, so they must be set back to 0 before
// growZones looks for empty cells again.
int ReferenceGenerator::measureEmptyArea(int x, int y)
{
    int size = floodEmptyArea(x, y);
    for (int i = 0; i < cellCount; ++i)
        if (m.zones[i] == -1)
            m.zones[i] = 0;
    return size;
}

int ReferenceGenerator::floodEmptyArea(int x, int y)
{
    if (x < 0 || x > 8 || y < 0 || y > 8 || m.zones[x * 9 + y] != 0)
        return 0;
    // Marked before the recursion, so that no cell is counted twice and the flood ends.
    m.zones[x * 9 + y] = -1;
    return 1 + floodEmptyArea(x - 1, y) + floodEmptyArea(x + 1, y) + floodEmptyArea(x, y - 1)
        + floodEmptyArea(x, y + 1);
}

// Puts d into the first column that lacks it and recurses, moving on to the next digit once all
// nine columns hold it. A placement that leads nowhere is cleared again, so a failed call leaves
// the solution as it found it.
bool ReferenceGenerator::fillSolution(int d)
{
    int c = 0;
    while (true) {
        if (d > 9)
            return true;
        m.fillSteps = m.fillSteps + 1;
        // The count is shared by all levels and not reset here, so once it passes 5000 every
        // pending call fails quickly and the caller starts afresh.
        if (m.fillSteps > 5000)
            return false;
        c = -1;
        for (int x = 0; x < 9 && c < 0; ++x) {
            bool holds = false;
            for (int y = 0; y < 9; ++y)
                if (m.solution[x * 9 + y] == d)
                    holds = true;
            if (!holds)
                c = x;
        }
        if (c >= 0)
            break;
        d = d + 1;
    }

    bool candidate[9];
    for (int y = 0; y < 9; ++y) {
        bool rowHolds = false, zoneHolds = false;
        for (int x = 0; x < 9; ++x)
            if (m.solution[x * 9 + y] == d)
                rowHolds = true;
        for (int i = 0; i < cellCount; ++i)
            if (m.zones[i] == m.zones[c * 9 + y] && m.solution[i] == d)
                zoneHolds = true;
        candidate[y] = m.solution[c * 9 + y] == 0 && !rowHolds && !zoneHolds;
    }

    int k = 0;
    while (k <= 8) {
        if (!candidate[k]) {
            k = k + 1;
            continue;
        }
        int p = randomBelow(9);
        while (!candidate[p])
            p = randomBelow(9);
        m.solution[c * 9 + p] = d;
        if (fillSolution(d))
            return true;
        m.solution[c * 9 + p] = 0;
        candidate[p] = false;
        // From the third column on, a single failed try ends the call; only the first two columns
        // go on to other rows.
        if (c >= 2)
            return false;
        k = 1;
    }
    return false;
}

void ReferenceGenerator::makeSolution()
{
    // For this kind makeZones has already filled the solution, and the zones are now laid over it.
    if (kind == PuzzleKind::Chaos) {
        scatterZones();
        return;
    }
    for (int i = 0; i < cellCount; ++i)
        m.solution[i] = 0;
    while (true) {
        m.fillSteps = 0;
        if (fillSolution(1))
            break;
        // Random zones may allow no solution, so new ones are made. Classic zones come out the
        // same, and only the random numbers differ.
        makeZones();
    }
    m.fillSteps = 0;
}

void ReferenceGenerator::scatterZones()
{
    for (int i = 0; i < cellCount; ++i)
        m.zones[i] = 0;
    for (int i = 0; i <= 80; ++i) {
        // Each zone receives the digits 1 to 9 once: i = 13 looks for a 5 for zone 2. The solution
        // holds every digit nine times, so a free cell with the wanted digit is always left and
        // the draw ends.
        int digit = (i % 9) + 1;
        int zone = (i / 9) + 1;
        int cell = drawCell();
        while (m.zones[cell] != 0 || m.solution[cell] != digit)
            cell = drawCell();
        m.zones[cell] = zone;
    }
}

// Row, column, zone, digit.
void ReferenceGenerator::countGivensAround(int x, int y, int counts[4]) const
{
    // The digit count covers the whole board, not just the cell's houses. Both callers turn away
    // cells that are already given, so the cell never counts itself.
    counts[0] = counts[1] = counts[2] = counts[3] = 0;
    for (int cx = 0; cx < 9; ++cx) {
        for (int cy = 0; cy < 9; ++cy) {
            int given = m.givens[cx * 9 + cy];
            if (given == 0)
                continue;
            if (cy == y)
                ++counts[0];
            if (cx == x)
                ++counts[1];
            if (m.zones[cx * 9 + cy] == m.zones[x * 9 + y])
                ++counts[2];
            if (given == m.solution[x * 9 + y])
                ++counts[3];
        }
    }
}

bool ReferenceGenerator::mayGive(int x, int y) const
{
    if (m.givens[x * 9 + y] != 0)
        return false;
    int counts[4];
    countGivensAround(x, y, counts);
    int limit = admitBelow[static_cast<int>(difficulty)];
    // All four counts must pass here, whereas in mustGive one low count is enough.
    return counts[0] < limit && counts[1] < limit && counts[2] < limit && counts[3] < limit;
}

bool ReferenceGenerator::mustGive(int x, int y) const
{
    if (m.givens[x * 9 + y] != 0)
        return false;
    int counts[4];
    countGivensAround(x, y, counts);
    int bound = mustGiveAtMost[static_cast<int>(difficulty)];
    return counts[0] <= bound || counts[1] <= bound || counts[2] <= bound || counts[3] <= bound;
}

// Leaves the old givens in place; chooseGivens clears them when its loop starts again. The zones
// must come first, because makeSolution builds on them.
void ReferenceGenerator::replacePuzzle()
{
    makeZones();
    makeSolution();
}

void ReferenceGenerator::chooseGivens()
{
    const int level = static_cast<int>(difficulty);
    while (true) {
        // Step 1: the first givens, started over on the same puzzle after too
        // many rejections.
        bool placedAll = false;
        while (!placedAll) {
            for (int i = 0; i < cellCount; ++i)
                m.givens[i] = 0;
            int placed = 0, rejections = 0;
            while (placed < firstGivens[level] && rejections <= 5000) {
                int cell = drawCell();
                if (mayGive(cell / 9, cell % 9)) {
                    m.givens[cell] = m.solution[cell];
                    ++placed;
                } else {
                    ++rejections;
                }
            }
            placedAll = placed == firstGivens[level];
        }

        // Step 2: every cell visited once, in random order.
        bool visited[cellCount] = {};
        int visitedCount = 0, repeats = 0;
        while (visitedCount < cellCount && repeats <= 10000) {
            int cell = drawCell();
            if (visited[cell]) {
                ++repeats;
                continue;
            }
            // Sees the givens added earlier in this pass, so the random order of the visits
            // affects which cells are given.
            if (mustGive(cell / 9, cell % 9))
                m.givens[cell] = m.solution[cell];
            visited[cell] = true;
            ++visitedCount;
        }
        if (repeats > 10000) {
            replacePuzzle();
            continue;
        }

        // Step 3: enough givens.
        int count = 0;
        for (int i = 0; i < cellCount; ++i)
            if (m.givens[i] != 0)
                ++count;
        // On Easy, 42 givens are rejected and 43 are accepted.
        if (count <= minimumAbove[level]) {
            replacePuzzle();
            continue;
        }

        // Step 4: exactly one completion.
        if (plainCompletionCount(m.zones, m.givens, 2) != 1) {
            replacePuzzle();
            continue;
        }
        return;
    }
}
