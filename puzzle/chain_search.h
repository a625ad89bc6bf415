// The breadth-first search of alternating chains that the chain finders
// share: candidates as nodes (cell * 9 + digit - 1), strong links per the
// kind of chain, and the shortest chain with an effect from each start in
// turn.
#pragma once

#include "puzzle/candidate_grid.h"
#include "puzzle/solving_step.h"
#include "puzzle/technique_finders.h"

#include <cstdint>
#include <vector>

namespace chain_search {

constexpr int nodeCount = cellCount * boardSize;
constexpr int noNode = -1;

inline int nodeOf(int cell, int digit) { return cell * boardSize + digit - 1; }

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
inline constexpr NodeParts nodeParts;

inline int cellOf(int node) { return nodeParts.cell[node]; }
inline int digitOf(int node) { return nodeParts.digit[node]; }

using StrongLinks = CandidateGrid::StrongLinks;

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

class ChainSearch {
public:
    // digit 1-9 for an X-chain of that digit, 0 for XY-chains, -1 for any;
    // `links` are the grid's.
    ChainSearch(const CandidateGrid& grid, const StrongLinks& links, int digit)
        : grid(grid), peers(grid.houses().peers), digit(digit), conjugateHouses(links.conjugateHouses),
          marks(sharedMarks())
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
    void search(int& longest, int shortest, std::vector<int>& bestChain, std::vector<CellDigit>& bestRemoved);

    // Every end a chain from the start reaches, with an effect or without,
    // per digit the cells.
    void endsFrom(int start, CellSet (&ends)[boardSize]);

private:
    bool reached(int state) const { return marks.stamp[state] == marks.searchNumber; }
    bool followed(int d) const { return digit < 0 || digit == d; }

    // The candidates with a strong link, per digit and per cell: a chain
    // goes on from a candidate it reaches by a weak link only through one.
    // (linkedDigits only where a chain may hold several digits.)
    void findLinkedCandidates();

    // The strong links of every candidate that has one, in the order
    // strongLinks gives them.
    void listStrongLinks();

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
    void excludedByBoth(int start, int end, std::vector<CellDigit>& removed) const;

    // Breadth first, so the first end with an effect is the nearest one.
    void searchFrom(int start, int& longest, std::vector<int>& bestChain, std::vector<CellDigit>& bestRemoved);
    void keepChain(int endState, std::vector<int>& bestChain) const;

    // One per thread.
    static SearchMarks& sharedMarks();
    // A new number for the marks of the search about to begin.
    void newSearch()
    {
        if (++marks.searchNumber == 0) { // after four billion searches
            for (uint32_t& stamp : marks.stamp)
                stamp = 0;
            marks.searchNumber = 1;
        }
    }

    const CandidateGrid& grid;
    const CellSet* peers;
    const int digit;
    const uint32_t* conjugateHouses; // digit - 1
    SearchMarks& marks;
    CellSet pairCells;
    CellSet linked[boardSize] = {};   // digit - 1
    uint16_t linkedDigits[cellCount]; // bit d - 1, for the open cells
    // Where linked: the candidates strongly linked to a node (a house link
    // each for up to three houses, and the cell's other candidate).
    int16_t partners[nodeCount][5]; // ending with noNode
};

} // namespace chain_search
