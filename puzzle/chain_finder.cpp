// X-chains and XY-chains: alternating chains of candidates. A strong link
// joins two candidates of which one must hold (the only two places of a
// digit in a house, or the two candidates of a two-candidate cell); a weak
// link joins two that cannot both hold (the same digit in two peers). A
// chain starts and ends with a strong link, so if its first candidate is
// false its last is true: any candidate that would exclude both ends goes.
// X-chains follow one digit through its house links; XY-chains go from one
// two-candidate cell to the next. The shortest chain with an effect wins.
#include "puzzle/technique_finders.h"

#include <cstdint>

namespace {

constexpr int nodeCount = cellCount * boardSize;
constexpr int noNode = -1;

int nodeOf(int cell, int digit) { return cell * boardSize + digit - 1; }
int cellOf(int node) { return node / boardSize; }
int digitOf(int node) { return node % boardSize + 1; }

class ChainSearch {
public:
    // digit 1-9 for an X-chain of that digit, 0 for XY-chains, -1 for any.
    ChainSearch(const CandidateGrid& grid, int digit) : grid(grid), peers(grid.houses().peers), digit(digit)
    {
        if (digit <= 0)
            for (int cell : grid.openCells())
                if (bitCount(grid.candidates(cell)) == 2)
                    pairCells.add(cell);
        if (digit != 0)
            for (int d = digit > 0 ? digit : 1; d <= (digit > 0 ? digit : boardSize); ++d)
                findConjugates(d);
        findLinkedCandidates();
    }

    // The shortest chain from any start, if it is shorter than `longest`
    // links; its nodes and its eliminations go into `best`.
    // Starts go in increasing node order: by cell, then by digit.
    void search(int& longest, std::vector<int>& bestChain, std::vector<CellDigit>& bestRemoved)
    {
        if (digit > 0) {
            for (int cell : grid.cellsWith(digit))
                searchFrom(nodeOf(cell, digit), longest, bestChain, bestRemoved);
            return;
        }
        for (int cell : digit == 0 ? pairCells : grid.openCells())
            for (unsigned bits = grid.candidates(cell); bits != 0; bits &= bits - 1)
                searchFrom(nodeOf(cell, lowestDigit(bits)), longest, bestChain, bestRemoved);
    }

private:
    bool reached(int state) const { return stamp[state] == searchNumber; }

    // The houses where the digit has exactly two places.
    void findConjugates(int d)
    {
        for (int house = 0; house < houseCount; ++house) {
            const CellSet places = grid.cellsWith(d) & grid.houses().cells[house];
            int8_t* pair = conjugates[house][d - 1];
            pair[0] = pair[1] = -1;
            if (places.count() == 2) {
                pair[0] = static_cast<int8_t>(places.first());
                pair[1] = static_cast<int8_t>((places & ~places.lowest()).first());
            }
        }
    }

    // The candidates with a strong link, per digit and per cell: a chain
    // goes on from a candidate it reaches by a weak link only through one.
    void findLinkedCandidates()
    {
        for (int d = 1; d <= boardSize; ++d)
            if (digit <= 0)
                linked[d - 1] = pairCells;
        for (int d = digit > 0 ? digit : 1; digit != 0 && d <= (digit > 0 ? digit : boardSize); ++d)
            for (int house = 0; house < houseCount; ++house) {
                const int8_t* pair = conjugates[house][d - 1];
                if (pair[0] >= 0)
                    linked[d - 1] = linked[d - 1] | CellSet::single(pair[0]) | CellSet::single(pair[1]);
            }
        for (int d = 1; d <= boardSize; ++d)
            for (int cell : linked[d - 1])
                linkedDigits[cell] = static_cast<uint16_t>(linkedDigits[cell] | digitBit(d));
    }

    // Calls visit(other) for each candidate strongly linked to the node.
    template <class Visit>
    void strongLinks(int node, Visit visit) const
    {
        const int cell = cellOf(node), d = digitOf(node);
        if (digit <= 0 && bitCount(grid.candidates(cell)) == 2)
            visit(nodeOf(cell, lowestDigit(grid.candidates(cell) & ~digitBit(d))));
        if (digit == 0)
            return;
        for (uint8_t house : grid.houses().housesOf[cell]) {
            const int8_t* pair = conjugates[house][d - 1];
            if (pair[0] >= 0)
                visit(nodeOf(pair[0] == cell ? pair[1] : pair[0], d));
        }
    }

    template <class Visit>
    void weakLinks(int node, Visit visit) const
    {
        const int cell = cellOf(node), d = digitOf(node);
        for (int other : peers[cell] & grid.cellsWith(d) & linked[d - 1])
            visit(nodeOf(other, d));
        if (digit < 0)
            for (unsigned bits = grid.candidates(cell) & linkedDigits[cell] & ~digitBit(d); bits != 0; bits &= bits - 1)
                visit(nodeOf(cell, lowestDigit(bits)));
    }

    // The candidates that exclude both ends: the same digit in a peer of
    // each, or, for ends of two digits, the other end's digit in the cell of
    // one end where that cell sees the other.
    void excludedByBoth(int start, int end, std::vector<CellDigit>& removed) const
    {
        const int startCell = cellOf(start), endCell = cellOf(end);
        const int startDigit = digitOf(start), endDigit = digitOf(end);
        if (startDigit == endDigit) {
            addEach(removed, grid.cellsWith(startDigit) & peers[startCell] & peers[endCell], startDigit);
            return;
        }
        if (startCell == endCell) {
            addCandidates(removed, grid, CellSet::single(startCell), ~(digitBit(startDigit) | digitBit(endDigit)));
            return;
        }
        if (!peers[startCell].has(endCell))
            return;
        if (grid.has(startCell, endDigit))
            removed.push_back({static_cast<uint8_t>(startCell), static_cast<uint8_t>(endDigit)});
        if (grid.has(endCell, startDigit))
            removed.push_back({static_cast<uint8_t>(endCell), static_cast<uint8_t>(startDigit)});
    }

    void searchFrom(int start, int& longest, std::vector<int>& bestChain, std::vector<CellDigit>& bestRemoved);
    void keepChain(int endState, std::vector<int>& bestChain) const;

    const CandidateGrid& grid;
    const CellSet* peers;
    const int digit;
    CellSet pairCells;
    CellSet linked[boardSize] = {};           // digit - 1
    uint16_t linkedDigits[cellCount] = {};    // bit d - 1
    // The two places of a digit in a house (-1 unless there are exactly
    // two), for the digits this search follows: house, digit - 1.
    int8_t conjugates[houseCount][boardSize][2];
    // States are node * 2 + 1 when the next link must be strong, node * 2
    // when it must be weak.
    int16_t parent[2 * nodeCount];
    int16_t depth[2 * nodeCount]; // meaningful where reached()
    int16_t queue[2 * nodeCount];
    // A state was reached by the search of the number it holds, so no
    // search needs to clear what the one before it left.
    uint32_t stamp[2 * nodeCount] = {};
    uint32_t searchNumber = 0;
};

// Breadth first, so the first end with an effect is the nearest one.
void ChainSearch::searchFrom(int start, int& longest, std::vector<int>& bestChain,
                             std::vector<CellDigit>& bestRemoved)
{
    ++searchNumber;
    int head = 0, tail = 0;
    const int first = 2 * start + 1;
    stamp[first] = searchNumber;
    depth[first] = 0;
    parent[first] = noNode;
    queue[tail++] = static_cast<int16_t>(first);
    while (head < tail) {
        const int state = queue[head++];
        const int node = state / 2, links = depth[state] + 1;
        const bool strong = state % 2 == 1;
        // Every state of a depth needs the same kind of link next, and a
        // chain ends with a strong link: past a weak one it needs one more.
        if (links + (strong ? 0 : 1) >= longest)
            return;
        bool done = false;
        auto reach = [&](int next) __attribute__((always_inline)) {
            const int nextState = 2 * next + (strong ? 0 : 1);
            if (done || reached(nextState))
                return;
            stamp[nextState] = searchNumber;
            depth[nextState] = static_cast<int16_t>(links);
            parent[nextState] = static_cast<int16_t>(state);
            queue[tail++] = static_cast<int16_t>(nextState);
            // An earlier start that ends here was searched before: had the
            // two ends an effect, the reverse of this chain would have been
            // found from there, no longer than this one.
            if (!strong || next < start)
                return;
            std::vector<CellDigit> removed;
            excludedByBoth(start, next, removed);
            if (removed.empty())
                return;
            longest = links;
            bestRemoved = std::move(removed);
            keepChain(nextState, bestChain);
            done = true;
        };
        if (strong)
            strongLinks(node, reach);
        else
            weakLinks(node, reach);
        if (done)
            return;
    }
}

void ChainSearch::keepChain(int endState, std::vector<int>& bestChain) const
{
    bestChain.clear();
    for (int state = endState; state != noNode; state = parent[state])
        bestChain.push_back(state / 2);
}

bool findChain(const CandidateGrid& grid, Technique technique, int firstDigit, int lastDigit, SolvingStep& step)
{
    int longest = nodeCount;
    std::vector<int> chain;
    std::vector<CellDigit> removed;
    for (int digit = firstDigit; digit <= lastDigit; ++digit) {
        // An X-chain is one digit's: a digit whose places have not changed
        // since an unbounded search found nothing for it has none.
        uint32_t* const unproductive = digit > 0 ? &grid.unproductive.xChain[digit - 1] : nullptr;
        if (unproductive && *unproductive == grid.digitChanges(digit))
            continue;
        const bool unbounded = longest == nodeCount;
        ChainSearch(grid, digit).search(longest, chain, removed);
        if (unproductive && unbounded && longest == nodeCount)
            *unproductive = grid.digitChanges(digit);
    }
    if (removed.empty())
        return false;
    step.technique = technique;
    step.eliminations = std::move(removed);
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
        step.pattern.push_back({static_cast<uint8_t>(cellOf(*node)), static_cast<uint8_t>(digitOf(*node))});
        step.digits |= digitBit(digitOf(*node));
    }
    return true;
}

} // namespace

bool findXChain(const CandidateGrid& grid, SolvingStep& step)
{
    return findChain(grid, Technique::XChain, 1, boardSize, step);
}

bool findXYChain(const CandidateGrid& grid, SolvingStep& step) { return findChain(grid, Technique::XYChain, 0, 0, step); }

bool findAlternatingChain(const CandidateGrid& grid, SolvingStep& step)
{
    return findChain(grid, Technique::AlternatingChain, -1, -1, step);
}
