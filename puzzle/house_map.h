// The houses of a board, the sets that must each hold every digit once: the
// nine rows, the nine columns and the nine zones, whatever their shape. For
// every cell also its three houses and its peers, the cells it shares a
// house with.
#pragma once

#include "puzzle/cell_set.h"
#include "puzzle/puzzle_model.h"

#include <cstdint>

constexpr int houseCount = 27;

// Houses are numbered rows 0-8 (by y), columns 9-17 (by x), zones 18-26
// (zone 1 to 9).
enum class HouseKind { Row, Column, Zone };
constexpr HouseKind houseKind(int house) { return static_cast<HouseKind>(house / boardSize); }
constexpr int rowHouse(int y) { return y; }
constexpr int columnHouse(int x) { return boardSize + x; }
constexpr int zoneHouse(int zone) { return 2 * boardSize + zone - 1; }

struct HouseMap {
    // Zones 1-9, nine cells each, index cellIndex(x, y).
    explicit HouseMap(const int32_t zones[cellCount]);

    CellSet cells[houseCount];
    uint8_t housesOf[cellCount][3]; // the row, column and zone of each cell
    CellSet peers[cellCount];       // every other cell of its three houses
};
