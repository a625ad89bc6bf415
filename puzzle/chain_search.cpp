// The chain search's breadth-first walk and its bookkeeping.
#include "puzzle/chain_search.h"

namespace chain_search {

namespace {

// Whether a chain from the start to an end has an effect: whether
// excludedByBoth finds a candidate, answered without listing them.
class EndsWithEffect {
public:
    // Everything that depends on the start alone is worked out once here, as haveEffect is asked
    // about many ends of the same start.
    EndsWithEffect(const CandidateGrid& grid, int start)
        : grid(grid), peers(grid.houses().peers), startCell(cellOf(start)), startDigit(digitOf(start)),
          seenWithDigit(grid.cellsWith(startDigit) & peers[startCell]),
          thirdCandidate(bitCount(grid.candidates(startCell)) > 2)
    {
    }

    // Mirrors the cases of excludedByBoth and must change together with it: a yes here ends the
    // search from this start, and if excludedByBoth then listed nothing, findChain would report no
    // chain.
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

} // namespace

// Static storage starts zeroed and newSearch counts up before use, so the first search has number
// 1 and no state looks reached. All ChainSearch objects of a thread share these marks, so one
// search must end before the next begins.
SearchMarks& ChainSearch::sharedMarks()
{
    thread_local SearchMarks marks = {};
    return marks;
}

void ChainSearch::searchFrom(int start, int& longest, std::vector<int>& bestChain,
                             std::vector<CellDigit>& bestRemoved)
{
    newSearch();
    int16_t* const parent = marks.parent;
    int16_t* const queue = marks.queue;
    const EndsWithEffect ends(grid, start);
    // A state is stamped as it enters the queue, so it enters at most once: the tail stays within
    // the array, and the parent kept is that of a shortest way there. The queue drops the state's
    // last bit, because the layer being read tells which kind of link comes next.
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
        // With longest = 5, the fourth link (weak) is not followed, since 4 + 1 reaches 5. Only
        // chains of at most three links are still looked for, so whatever is found is strictly
        // shorter.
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
            for (const int16_t* partner = partners[node]; *partner != noNode; ++partner) {
                // The enqueue in the test below has to come first: a candidate that is no useful
                // end is still marked and queued, so longer chains can pass through it.
                const int next = *partner;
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

// Follows the parents from the end back to the start, so the chain comes out reversed, and
// findChain reads it backwards. It must run before the next search overwrites the parents.
void ChainSearch::keepChain(int endState, std::vector<int>& bestChain) const
{
    bestChain.clear();
    for (int state = endState; state != noNode; state = marks.parent[state])
        bestChain.push_back(state / 2);
}

void ChainSearch::search(int& longest, int shortest, std::vector<int>& bestChain, std::vector<CellDigit>& bestRemoved)
{
    if (digit > 0) {
        // Each searchFrom may lower longest, so the limit is tested again before every start.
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

// Fills linked and linkedDigits, which listStrongLinks and weakLinks read, so it has to run first
// in the constructor.
void ChainSearch::findLinkedCandidates()
{
    for (int d = 1; d <= boardSize; ++d) {
        if (digit <= 0)
            linked[d - 1] = pairCells & grid.cellsWith(d);
        if (digit == 0 || !followed(d))
            continue;
        CellSet inPairs;
        // The union of the houses where d has two places, cut down to the cells holding d, leaves
        // just those pairs of places.
        for (uint32_t houses = conjugateHouses[d - 1]; houses != 0; houses &= houses - 1)
            inPairs = inPairs | grid.houses().cells[__builtin_ctz(houses)];
        linked[d - 1] = linked[d - 1] | (grid.cellsWith(d) & inPairs);
    }
    // linkedDigits stays unset for an X-chain, where neither search nor weakLinks reads it.
    if (digit > 0)
        return;
    // The array has no initial values, so every open cell is written here, with 0 if need be,
    // before the loop below adds bits to it.
    for (int cell : grid.openCells())
        linkedDigits[cell] = static_cast<uint16_t>(pairCells.has(cell) ? grid.candidates(cell) : 0);
    for (int d = 1; digit < 0 && d <= boardSize; ++d)
        for (int cell : linked[d - 1] & ~pairCells)
            linkedDigits[cell] = static_cast<uint16_t>(linkedDigits[cell] | digitBit(d));
}

// Tabulates strongLinks once per search object, so the walks only read lists. A partner sharing
// two houses with the node can be listed twice; the second visit finds it already reached.
void ChainSearch::listStrongLinks()
{
    for (int d = digit > 0 ? digit : 1; d <= (digit > 0 ? digit : boardSize); ++d)
        for (int cell : linked[d - 1]) {
            const int node = nodeOf(cell, d);
            int count = 0;
            strongLinks(node, [&](int other) { partners[node][count++] = static_cast<int16_t>(other); });
            partners[node][count] = noNode;
        }
}

void ChainSearch::excludedByBoth(int start, int end, std::vector<CellDigit>& removed) const
{
    const int startCell = cellOf(start), endCell = cellOf(end);
    const int startDigit = digitOf(start), endDigit = digitOf(end);
    // The end may be the start itself, reached again in its other state. The candidate then must
    // hold, and the digit goes from all peers of that one cell.
    if (startDigit == endDigit) {
        addEach(removed, grid.cellsWith(startDigit) & peers[startCell] & peers[endCell], startDigit);
        return;
    }
    // One of the two ends holds, so the cell takes one of their digits: with candidates 2, 5, 7
    // and ends 2 and 5, the 7 goes.
    if (startCell == endCell) {
        addCandidates(removed, grid, CellSet::single(startCell), ~(digitBit(startDigit) | digitBit(endDigit)));
        return;
    }
    if (!peers[startCell].has(endCell))
        return;
    // Say the start is 3 in one cell and the end is 8 in a peer. Either the start cell is 3, or
    // the peer is 8, so the start cell cannot be 8; likewise the end cell cannot be 3.
    if (grid.has(startCell, endDigit))
        removed.push_back({static_cast<uint8_t>(startCell), static_cast<uint8_t>(endDigit)});
    if (grid.has(endCell, startDigit))
        removed.push_back({static_cast<uint8_t>(endCell), static_cast<uint8_t>(startDigit)});
}

// The same walk as searchFrom, but without length limit, parents or test for an effect. It only
// adds to ends, so the caller passes empty sets.
void ChainSearch::endsFrom(int start, CellSet (&ends)[boardSize])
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
                // Even states are those reached by a strong link, the only places where a chain
                // may end.
                if (state % 2 == 0)
                    ends[digitOf(state / 2) - 1].add(cellOf(state / 2));
            };
            if (links % 2 == 0)
                weakLinks(node, [&](int next) { reach(2 * next + 1); });
            else
                for (const int16_t* partner = partners[node]; *partner != noNode; ++partner)
                    reach(2 * *partner);
        }
}

} // namespace chain_search
