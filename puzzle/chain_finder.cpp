// X-chains and XY-chains: alternating chains of candidates. A strong link
// joins two candidates of which one must hold (the only two places of a
// digit in a house, or the two candidates of a two-candidate cell); a weak
// link joins two that cannot both hold (the same digit in two peers). A
// chain starts and ends with a strong link, so if its first candidate is
// false its last is true: any candidate that would exclude both ends goes.
// X-chains follow one digit through its house links; XY-chains go from one
// two-candidate cell to the next. The shortest chain with an effect wins.
#include "puzzle/chain_search.h"
#include "puzzle/technique_finders.h"

#include <cstdint>

namespace {

using namespace chain_search;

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
