// Telling the kinds apart by the shape of the zones.
#include "puzzle/zone_kind.h"

#include "puzzle/cell_set.h"

namespace {

// With a board size of 9, index 47 gives x = 5 and y = 2, so the box is 3 * 0 + 1 + 1 = 2, the top
// middle one.
int boxOf(int i)
{
    const int x = i / boardSize, y = i % boardSize;
    return 3 * (y / 3) + x / 3 + 1;
}

CellSet cellsOf(const int32_t zones[cellCount], int zone)
{
    CellSet cells;
    for (int i = 0; i < cellCount; ++i)
        if (zones[i] == zone)
            cells.add(i);
    return cells;
}

// Every zone lies within one box (nine cells each, so it fills it).
bool areBoxes(const int32_t zones[cellCount])
{
    // Indexed by zone label, so slot 0 stays unused. A 0 means the zone has not been met yet,
    // which works because boxOf starts at 1.
    int boxOfZone[boardSize + 1] = {};
    for (int i = 0; i < cellCount; ++i) {
        int& box = boxOfZone[zones[i]];
        if (box == 0)
            box = boxOf(i);
        else if (box != boxOf(i))
            return false;
    }
    return true;
}

bool allConnected(const int32_t zones[cellCount])
{
    for (int zone = 1; zone <= boardSize; ++zone) {
        const CellSet cells = cellsOf(zones, zone);
        // The flood from one cell reaches the whole zone just when the zone is connected.
        if (cells.empty() || cells.lowest().floodedWithin(cells).count() != cells.count())
            return false;
    }
    return true;
}

} // namespace

PuzzleKind kindOfZones(const int32_t zones[cellCount])
{
    // Must come before areBoxes, which uses the labels as array indexes.
    for (int i = 0; i < cellCount; ++i)
        if (zones[i] < 1 || zones[i] > boardSize)
            return PuzzleKind::Chaos;
    // Boxes are connected too, so they have to be tested before allConnected.
    if (areBoxes(zones))
        return PuzzleKind::Classic;
    return allConnected(zones) ? PuzzleKind::Random : PuzzleKind::Chaos;
}

void numberBoxes(int32_t zones[cellCount])
{
    for (int i = 0; i < cellCount; ++i)
        zones[i] = boxOf(i);
}
