// The solver's board: candidates kept both per cell and per digit.
#include "puzzle/candidate_grid.h"

// Builds and maintains the candidates of a board in two matching views, the digits open to each
// cell and the cells open to each digit, with the number of places each digit has left in each
// house. The constructor derives all of it from the given digits, taking values outside 1 to
// boardSize as empty cells. Afterwards place and eliminate narrow both views, with changed keeping
// the house counts and change counters and recount sorting cells by how many candidates remain.
// The house map is held by pointer and must outlive the grid.
CandidateGrid::CandidateGrid(const HouseMap& houses, const int32_t given[cellCount]) : map(&houses)
{
    for (uint32_t& count : houseChangeCounts)
        count = 1;
    for (uint32_t& count : digitChangeCounts)
        count = 1;
    unsigned held[houseCount] = {}; // the digits placed in each house
    for (int i = 0; i < cellCount; ++i) {
        const bool placed = given[i] >= 1 && given[i] <= boardSize;
        digits[i] = static_cast<int8_t>(placed ? given[i] : 0);
        if (!placed)
            open.add(i);
        for (uint8_t house : houses.housesOf[i])
            held[house] |= placed ? digitBit(given[i]) : 0;
    }
    for (int i = 0; i < cellCount; ++i) {
        const uint8_t* own = houses.housesOf[i];
        candidateBits[i] = static_cast<uint16_t>(
            digits[i] != 0 ? 0 : allCandidates & ~(held[own[0]] | held[own[1]] | held[own[2]]));
        recount(i);
    }
    for (int d = 1; d <= boardSize; ++d) {
        CellSet holding; // the houses that hold the digit already
        for (int house = 0; house < houseCount; ++house)
            if (held[house] & digitBit(d))
                holding = holding | houses.cells[house];
        byDigit[d - 1] = open & ~holding;
        twoPlaceHouses[d - 1] = 0;
        for (int house = 0; house < houseCount; ++house) {
            placeCounts[house][d - 1] = static_cast<uint8_t>((byDigit[d - 1] & houses.cells[house]).count());
            if (placeCounts[house][d - 1] == 2)
                twoPlaceHouses[d - 1] |= 1u << house;
        }
    }
}

void CandidateGrid::place(int cell, int digit)
{
    if (digits[cell] != 0)
        return;
    // The counts are lowered first, while both views still show which candidates are about to go.
    // Each turn clears the lowest set bit, so the bits 1010 report digits 2 and 4.
    for (unsigned bits = candidateBits[cell]; bits != 0; bits &= bits - 1)
        changed(cell, __builtin_ctz(bits) + 1);
    for (int peer : map->peers[cell] & byDigit[digit - 1])
        changed(peer, digit);
    for (int d = 1; d <= boardSize; ++d)
        byDigit[d - 1].remove(cell);
    candidateBits[cell] = 0;
    digits[cell] = static_cast<int8_t>(digit);
    open.remove(cell);
    recount(cell);
    for (int peer : map->peers[cell] & byDigit[digit - 1]) {
        candidateBits[peer] = static_cast<uint16_t>(candidateBits[peer] & ~digitBit(digit));
        recount(peer);
    }
    // Comes last because the loop above finds the peers that lose the digit through this same set.
    byDigit[digit - 1] = byDigit[digit - 1] & ~map->peers[cell];
}

void CandidateGrid::eliminate(int cell, int digit)
{
    // Only a candidate still present is counted out, so eliminating the same one twice does not
    // lower the house counts twice.
    if (candidateBits[cell] & digitBit(digit))
        changed(cell, digit);
    candidateBits[cell] = static_cast<uint16_t>(candidateBits[cell] & ~digitBit(digit));
    byDigit[digit - 1].remove(cell);
    recount(cell);
}

void CandidateGrid::changed(int cell, int digit)
{
    for (uint8_t house : map->housesOf[cell])
        ++houseChangeCounts[house];
    ++digitChangeCounts[digit - 1];
    for (uint8_t house : map->housesOf[cell]) {
        // Counts fall by one at a time, so a house passes through 2 on its way down: from 3 to 2
        // its bit is set, from 2 to 1 it is cleared, and at 0 it is already clear.
        const int left = --placeCounts[house][digit - 1];
        if (left == 2)
            twoPlaceHouses[digit - 1] |= 1u << house;
        else if (left == 1)
            twoPlaceHouses[digit - 1] &= ~(1u << house);
    }
}

void CandidateGrid::recount(int cell)
{
    // Each step drops the lowest set bit, which tells one, two or three candidates apart without a
    // full count: 0111 gives 0110, then 0100, and one more step gives 0, so the cell is a triple.
    const unsigned second = candidateBits[cell] & (candidateBits[cell] - 1u);
    const unsigned third = second & (second - 1u);
    singleCells.remove(cell);
    pairCells.remove(cell);
    tripleCells.remove(cell);
    if (candidateBits[cell] != 0 && second == 0)
        singleCells.add(cell);
    else if (second != 0 && third == 0)
        pairCells.add(cell);
    else if (third != 0 && (third & (third - 1u)) == 0)
        tripleCells.add(cell);
}

void CandidateGrid::apply(const SolvingStep& step)
{
    // Placements go first and already strike the digit from the peers; an elimination that repeats
    // one of these leaves the counts as they are.
    for (const CellDigit& placement : step.placements)
        place(placement.cell, placement.digit);
    for (const CellDigit& elimination : step.eliminations)
        eliminate(elimination.cell, elimination.digit);
}
