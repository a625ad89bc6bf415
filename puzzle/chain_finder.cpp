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

// The cell and digit of every node, looked up rather than divided out in
// the search's inner loop.
struct NodeParts {
    constexpr NodeParts()
    {
        for (int node = 0; node < nodeCount; ++node) {
            cell[node] = static_cast<uint8_t>(node / boardSize);
            digit[node] = static_cast<uint8_t>(node % boardSize + 1);
        }
    }
    uint8_t cell[nodeCount] = {}, digit[nodeCount] = {};
};
constexpr NodeParts nodeParts;

int cellOf(int node) { return nodeParts.cell[node]; }
int digitOf(int node) { return nodeParts.digit[node]; }

using StrongLinks = CandidateGrid::StrongLinks;

// Whether a chain from the start to an end has an effect: whether
// excludedByBoth finds a candidate, answered without listing them.
class EndsWithEffect {
public:
    EndsWithEffect(const CandidateGrid& grid, int start)
        : grid(grid), peers(grid.houses().peers), startCell(cellOf(start)), startDigit(digitOf(start)),
          seenWithDigit(grid.cellsWith(startDigit) & peers[startCell]),
          thirdCandidate(bitCount(grid.candidates(startCell)) > 2)
    {
    }

    bool haveEffect(int end) const
    {
        const int endCell = cellOf(end), endDigit = digitOf(end);
        if (endDigit == startDigit)
            return !(seenWithDigit & peers[endCell]).empty();
        if (endCell == startCell)
            return thirdCandidate;
        return peers[startCell].has(endCell) && (grid.has(startCell, endDigit) || grid.has(endCell, startDigit));
    }

private:
    const CandidateGrid& grid;
    const CellSet* peers;
    const int startCell, startDigit;
    const CellSet seenWithDigit; // the start's peers holding its digit
    const bool thirdCandidate;   // the start's cell holds more than two
};

// The breadth-first search's bookkeeping, kept from one search to the next
// (one per thread): a state was reached by the search of the number it
// holds, so no search needs to clear what the one before it left.
struct SearchMarks {
    // States are node * 2 + 1 when the next link must be strong, node * 2
    // when it must be weak.
    int16_t parent[2 * nodeCount];
    int16_t queue[2 * nodeCount]; // of nodes
    uint32_t stamp[2 * nodeCount];
    uint32_t searchNumber;
};

SearchMarks& searchMarks()
{
    thread_local SearchMarks marks = {};
    return marks;
}

class ChainSearch {
public:
    // digit 1-9 for an X-chain of that digit, 0 for XY-chains, -1 for any;
    // `links` are the grid's.
    ChainSearch(const CandidateGrid& grid, const StrongLinks& links, int digit)
        : grid(grid), peers(grid.houses().peers), digit(digit), conjugateHouses(links.conjugateHouses),
          marks(searchMarks())
    {
        if (digit <= 0)
            pairCells = links.pairCells;
        findLinkedCandidates();
        listStrongLinks();
    }

    // The shortest chain from any start, if it is shorter than `longest`
    // links; its nodes and its eliminations go into `best`.
    // Starts go in increasing node order: by cell, then by digit; a later
    // start replaces the best only with a shorter chain, so the search ends
    // once it holds one of `shortest` links, as none has fewer. A start
    // without a strong link begins no chain.
    void search(int& longest, int shortest, std::vector<int>& bestChain, std::vector<CellDigit>& bestRemoved)
    {
        if (digit > 0) {
            for (int cell : linked[digit - 1])
                if (longest > shortest)
                    searchFrom(nodeOf(cell, digit), longest, bestChain, bestRemoved);
            return;
        }
        for (int cell : digit == 0 ? pairCells : grid.openCells())
            for (unsigned bits = grid.candidates(cell) & linkedDigits[cell]; bits != 0 && longest > shortest;
                 bits &= bits - 1)
                searchFrom(nodeOf(cell, lowestDigit(bits)), longest, bestChain, bestRemoved);
    }

private:
    bool reached(int state) const { return marks.stamp[state] == marks.searchNumber; }
    bool followed(int d) const { return digit < 0 || digit == d; }

    // The candidates with a strong link, per digit and per cell: a chain
    // goes on from a candidate it reaches by a weak link only through one.
    // (linkedDigits only where a chain may hold several digits.)
    void findLinkedCandidates()
    {
        for (int d = 1; d <= boardSize; ++d) {
            if (digit <= 0)
                linked[d - 1] = pairCells & grid.cellsWith(d);
            if (digit == 0 || !followed(d))
                continue;
            CellSet inPairs;
            for (uint32_t houses = conjugateHouses[d - 1]; houses != 0; houses &= houses - 1)
                inPairs = inPairs | grid.houses().cells[__builtin_ctz(houses)];
            linked[d - 1] = linked[d - 1] | (grid.cellsWith(d) & inPairs);
        }
        if (digit > 0)
            return;
        for (int cell : grid.openCells())
            linkedDigits[cell] = static_cast<uint16_t>(pairCells.has(cell) ? grid.candidates(cell) : 0);
        for (int d = 1; digit < 0 && d <= boardSize; ++d)
            for (int cell : linked[d - 1] & ~pairCells)
                linkedDigits[cell] = static_cast<uint16_t>(linkedDigits[cell] | digitBit(d));
    }

    // The strong links of every candidate that has one, in the order
    // strongLinks gives them.
    void listStrongLinks()
    {
        for (int d = digit > 0 ? digit : 1; d <= (digit > 0 ? digit : boardSize); ++d)
            for (int cell : linked[d - 1]) {
                const int node = nodeOf(cell, d);
                partnerCount[node] = 0;
                strongLinks(node, [&](int other) { partners[node][partnerCount[node]++] = static_cast<int16_t>(other); });
            }
    }

    // Calls visit(other) for each candidate strongly linked to the node.
    template <class Visit>
    void strongLinks(int node, Visit visit) const
    {
        const int cell = cellOf(node), d = digitOf(node);
        if (digit <= 0 && pairCells.has(cell))
            visit(nodeOf(cell, lowestDigit(grid.candidates(cell) & ~digitBit(d))));
        if (digit == 0)
            return;
        for (uint8_t house : grid.houses().housesOf[cell])
            if (conjugateHouses[d - 1] >> house & 1)
                visit(nodeOf((grid.cellsWith(d) & grid.houses().cells[house] & ~CellSet::single(cell)).first(), d));
    }

    template <class Visit>
    void weakLinks(int node, Visit visit) const
    {
        const int cell = cellOf(node), d = digitOf(node);
        for (int other : peers[cell] & linked[d - 1])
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

public:
    // Every end a chain from the start reaches, with an effect or without,
    // per digit the cells.
    void endsFrom(int start, CellSet (&ends)[boardSize])
    {
        newSearch();
        int16_t* const queue = marks.queue;
        int head = 0, tail = 0;
        marks.stamp[2 * start + 1] = marks.searchNumber;
        queue[tail++] = static_cast<int16_t>(start);
        for (int links = 1; head < tail; ++links)
            for (const int layerEnd = tail; head < layerEnd; ++head) {
                const int node = queue[head];
                auto reach = [&](int state) {
                    if (reached(state))
                        return;
                    marks.stamp[state] = marks.searchNumber;
                    queue[tail++] = static_cast<int16_t>(state / 2);
                    if (state % 2 == 0)
                        ends[digitOf(state / 2) - 1].add(cellOf(state / 2));
                };
                if (links % 2 == 0)
                    weakLinks(node, [&](int next) { reach(2 * next + 1); });
                else
                    for (int k = 0; k < partnerCount[node]; ++k)
                        reach(2 * partners[node][k]);
            }
    }

private:
    void newSearch()
    {
        if (++marks.searchNumber == 0) { // after four billion searches
            for (uint32_t& stamp : marks.stamp)
                stamp = 0;
            marks.searchNumber = 1;
        }
    }
    void keepChain(int endState, std::vector<int>& bestChain) const;

    const CandidateGrid& grid;
    const CellSet* peers;
    const int digit;
    const uint32_t* conjugateHouses; // digit - 1
    SearchMarks& marks;
    CellSet pairCells;
    CellSet linked[boardSize] = {};        // digit - 1
    uint16_t linkedDigits[cellCount]; // bit d - 1, for the open cells
    // Where linked: the candidates strongly linked to a node (a house link
    // each for up to three houses, and the cell's other candidate).
    int16_t partners[nodeCount][4];
    uint8_t partnerCount[nodeCount];
};

// Breadth first, so the first end with an effect is the nearest one.
void ChainSearch::searchFrom(int start, int& longest, std::vector<int>& bestChain,
                             std::vector<CellDigit>& bestRemoved)
{
    newSearch();
    int16_t* const parent = marks.parent;
    int16_t* const queue = marks.queue;
    const EndsWithEffect ends(grid, start);
    auto enqueue = [&](int state, int from, int& tail) __attribute__((always_inline)) {
        if (reached(state))
            return false;
        marks.stamp[state] = marks.searchNumber;
        parent[state] = static_cast<int16_t>(from);
        queue[tail++] = static_cast<int16_t>(state / 2);
        return true;
    };
    int head = 0, tail = 0;
    enqueue(2 * start + 1, noNode, tail);
    // A layer at a time: the queue holds nodes, every node of a layer
    // needs the same kind of link next, and the layers alternate.
    for (int links = 1; head < tail; ++links) {
        const bool strong = links % 2 == 1;
        // A chain ends with a strong link: past a weak one it needs one more.
        if (links + (strong ? 0 : 1) >= longest)
            return;
        const int layerEnd = tail;
        if (!strong) {
            for (; head < layerEnd; ++head) {
                const int node = queue[head];
                weakLinks(node, [&](int next) __attribute__((always_inline)) { enqueue(2 * next + 1, 2 * node, tail); });
            }
            continue;
        }
        for (; head < layerEnd; ++head) {
            const int node = queue[head];
            for (int k = 0; k < partnerCount[node]; ++k) {
                const int next = partners[node][k];
                // An earlier start that ends here was searched before: had the
                // two ends an effect, the reverse of this chain would have been
                // found from there, no longer than this one.
                if (!enqueue(2 * next, 2 * node + 1, tail) || next < start || !ends.haveEffect(next))
                    continue;
                longest = links;
                bestRemoved.clear();
                excludedByBoth(start, next, bestRemoved);
                keepChain(2 * next, bestChain);
                return;
            }
        }
    }
}

void ChainSearch::keepChain(int endState, std::vector<int>& bestChain) const
{
    bestChain.clear();
    for (int state = endState; state != noNode; state = marks.parent[state])
        bestChain.push_back(state / 2);
}

// The grid's strong links.
StrongLinks strongLinksOf(const CandidateGrid& grid)
{
    StrongLinks links;
    links.pairCells = grid.twoCandidateCells();
    for (int d = 1; d <= boardSize; ++d)
        links.conjugateHouses[d - 1] = grid.housesWithTwoPlaces(d);
    return links;
}

// Whether every strong link a search of `digit` may use was there already.
bool within(const StrongLinks& links, const StrongLinks& earlier, int digit)
{
    if (digit <= 0 && !(links.pairCells & ~earlier.pairCells).empty())
        return false;
    for (int d = 1; digit != 0 && d <= boardSize; ++d)
        if ((digit < 0 || d == digit) && (links.conjugateHouses[d - 1] & ~earlier.conjugateHouses[d - 1]) != 0)
            return false;
    return true;
}

CandidateGrid::ChainBound& boundOf(const CandidateGrid& grid, int digit)
{
    CandidateGrid::Unproductive& known = grid.unproductive;
    return digit > 0 ? known.xChain[digit - 1] : digit == 0 ? known.xyChain : known.alternatingChain;
}

// Whether some start among `starts` and some end among `ends` (candidates,
// per digit the cells) have an effect together, as excludedByBoth finds
// one; for two-candidate cells, where a start and an end in one cell have
// none.
bool anyEffect(const CandidateGrid& grid, const CellSet (&starts)[boardSize], const CellSet (&ends)[boardSize])
{
    const CellSet* peers = grid.houses().peers;
    for (int d = 1; d <= boardSize; ++d) {
        if (ends[d - 1].empty())
            continue;
        // The same digit: a cell holding it sees both.
        CellSet seen, seeingBoth;
        for (int start : starts[d - 1])
            seen = seen | peers[start];
        for (int between : seen & grid.cellsWith(d))
            seeingBoth = seeingBoth | peers[between];
        if (!(seeingBoth & ends[d - 1]).empty())
            return true;
        // Two digits: the ends see each other and one holds the other's digit.
        CellSet holdingIt; // starts of other digits in cells that hold this one
        for (int other = 1; other <= boardSize; ++other)
            if (other != d)
                holdingIt = holdingIt | (starts[other - 1] & grid.cellsWith(d));
        for (int end : ends[d - 1]) {
            if (!(holdingIt & peers[end]).empty())
                return true;
            for (unsigned bits = grid.candidates(end) & ~digitBit(d); bits != 0; bits &= bits - 1)
                if (!(starts[lowestDigit(bits) - 1] & peers[end]).empty())
                    return true;
        }
    }
    return false;
}

// After a fruitless XY-chain search, a chain with an effect that a later
// grid has passes through a cell that has only now come down to two
// candidates (with the earlier links alone the earlier grid had it). Split
// in that cell, it is a chain from the cell's one candidate to one end and
// from the other candidate to the other end.
bool xyChainThrough(const CandidateGrid& grid, ChainSearch& search, const CellSet& cells)
{
    for (int cell : cells) {
        const unsigned digits = grid.candidates(cell);
        CellSet fromFirst[boardSize] = {}, fromSecond[boardSize] = {};
        search.endsFrom(nodeOf(cell, lowestDigit(digits)), fromFirst);
        search.endsFrom(nodeOf(cell, lowestDigit(digits & (digits - 1))), fromSecond);
        if (anyEffect(grid, fromFirst, fromSecond))
            return true;
    }
    return false;
}

bool findChain(const CandidateGrid& grid, Technique technique, int firstDigit, int lastDigit, SolvingStep& step)
{
    int longest = nodeCount;
    std::vector<int> chain;
    std::vector<CellDigit> removed;
    const StrongLinks links = strongLinksOf(grid);
    for (int digit = firstDigit; digit <= lastDigit; ++digit) {
        // What an earlier search proved holds while no strong link is new:
        // a digit (or a kind of chain) with none shorter than the best so
        // far is passed over.
        CandidateGrid::ChainBound& bound = boundOf(grid, digit);
        const int shortest = bound.known && within(links, bound.links, digit) ? bound.shortest : 1;
        if (shortest >= longest)
            continue;
        ChainSearch search(grid, links, digit);
        const CellSet newPairs = links.pairCells & ~bound.links.pairCells;
        const bool none = digit == 0 && bound.known && bound.shortest == nodeCount && newPairs.count() <= 2
            && !xyChainThrough(grid, search, newPairs);
        if (!none)
            search.search(longest, shortest, chain, removed);
        bound.known = true;
        bound.links = links;
        bound.shortest = longest;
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
