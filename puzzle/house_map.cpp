// The houses of a board, gathered once from its zones.
#include "puzzle/house_map.h"

// Fills the three tables in two passes: the first records each cell's houses and adds the cell to
// them, the second derives the peers.
HouseMap::HouseMap(const int32_t zones[cellCount])
{
    for (int x = 0; x < boardSize; ++x)
        for (int y = 0; y < boardSize; ++y) {
            const int i = cellIndex(x, y);
            housesOf[i][0] = static_cast<uint8_t>(rowHouse(y));
            housesOf[i][1] = static_cast<uint8_t>(columnHouse(x));
            // Zone 1 becomes house 18 and zone 9 house 26, the last one.
            housesOf[i][2] = static_cast<uint8_t>(zoneHouse(zones[i]));
            for (uint8_t house : housesOf[i])
                cells[house].add(i);
        }
    // A separate loop, because a house's set is complete only after every cell has been added.
    for (int i = 0; i < cellCount; ++i) {
        const uint8_t* houses = housesOf[i];
        peers[i] = (cells[houses[0]] | cells[houses[1]] | cells[houses[2]]) & ~CellSet::single(i);
    }
}
