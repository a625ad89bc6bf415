// The board as a logical solver sees it: the placed digits, and for every open
// cell the digits it may still hold. Placing a digit takes it from the
// candidates of the cell's peers.
#pragma once

#include "puzzle/cell_set.h"
#include "puzzle/house_map.h"
#include "puzzle/solving_step.h"

#include <cstdint>

constexpr unsigned allCandidates = 0x1FF; // bit d-1 for digit d

constexpr unsigned digitBit(int digit) { return 1u << (digit - 1); }

class CandidateGrid {
public:
    // Digits 0 (open) or 1-9, index cellIndex(x, y). An open cell starts
    // with every digit that none of its peers holds. The map must outlive
    // the grid.
    CandidateGrid(const HouseMap& houses, const int32_t digits[cellCount]);

    const HouseMap& houses() const { return *map; }
    int digit(int cell) const { return digits[cell]; }
    unsigned candidates(int cell) const { return candidateBits[cell]; }
    bool has(int cell, int digit) const { return (candidateBits[cell] & digitBit(digit)) != 0; }
    // The open cells where `digit` is still a candidate.
    const CellSet& cellsWith(int digit) const { return byDigit[digit - 1]; }
    const CellSet& openCells() const { return open; }
    bool solved() const { return open.empty(); }
    // How many places the digit has left in the house.
    int placesIn(int house, int digit) const { return placeCounts[house][digit - 1]; }
    // The open cells with exactly one candidate.
    const CellSet& oneCandidateCells() const { return singleCells; }
    // The open cells with exactly two candidates.
    const CellSet& twoCandidateCells() const { return pairCells; }
    // The open cells with exactly three candidates.
    const CellSet& threeCandidateCells() const { return tripleCells; }
    // The houses (bit = house) where the digit has exactly two places.
    uint32_t housesWithTwoPlaces(int digit) const { return twoPlaceHouses[digit - 1]; }

    // Puts the digit into an open cell and removes it from its peers.
    void place(int cell, int digit);
    // Removes one candidate; nothing when it is not there.
    void eliminate(int cell, int digit);
    // The step's placements, then its eliminations.
    void apply(const SolvingStep& step);

    // How often the candidates of a house, or of a digit anywhere, have
    // changed: a finder that found nothing in a house (or for a digit) can
    // pass it over while its count is the same.
    uint32_t houseChanges(int house) const { return houseChangeCounts[house]; }
    uint32_t digitChanges(int digit) const { return digitChangeCounts[digit - 1]; }

    // The strong links a chain or a wing may use: the cells with exactly
    // two candidates, and per digit the houses (bit = house) where it has
    // exactly two places. Candidates only ever go, so a later grid whose
    // links are among an earlier one's has no link, no chain and no wing
    // that the earlier grid lacked, and every effect it has the earlier had.
    struct StrongLinks {
        CellSet pairCells;
        uint32_t conjugateHouses[boardSize] = {}; // digit - 1
    };
    // No chain with an effect had fewer than `shortest` links on a grid
    // with these links (known = false: nothing proven yet).
    struct ChainBound {
        bool known = false;
        StrongLinks links;
        int shortest = 0;
    };
    // A wing search found nothing while these were the cells with two and
    // with three candidates.
    struct WingBound {
        bool known = false;
        CellSet pairCells, tripleCells;
    };

    // What finders have found nothing on: the change count of a house or a
    // digit (0 is never a count), for chains and wings the links. Kept with
    // the grid, so a copy carries what is known.
    struct Unproductive {
        uint32_t nakedSubset[3][houseCount] = {};  // size 2-4, house
        uint32_t hiddenSubset[3][houseCount] = {}; // size 2-4, house
        uint32_t lockedCandidates[boardSize] = {}; // digit - 1, across every house
        uint32_t fish[3][boardSize] = {};          // size 2-4, digit - 1
        ChainBound xChain[boardSize];              // digit - 1
        ChainBound xyChain, alternatingChain;
        WingBound xyWing, xyzWing;
    };
    mutable Unproductive unproductive;

private:
    // A candidate of the cell for the digit went.
    void changed(int cell, int digit);
    // The cell's candidates changed: has it one, two or three left?
    void recount(int cell);

    const HouseMap* map;
    int8_t digits[cellCount];
    uint16_t candidateBits[cellCount];
    CellSet byDigit[boardSize];
    CellSet open;
    uint32_t houseChangeCounts[houseCount];
    uint32_t digitChangeCounts[boardSize];
    uint8_t placeCounts[houseCount][boardSize];
    uint32_t twoPlaceHouses[boardSize];
    CellSet singleCells, pairCells, tripleCells;
};
