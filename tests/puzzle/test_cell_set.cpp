// Tests of the cell set: membership across the two words, the neighbours of
// every cell (no wrap between columns), the nine bits of each column and the
// flood through a walled board.
#include "puzzle/cell_set.h"

#include <gtest/gtest.h>

namespace {

TEST(CellSet, HoldsEachOfThe81CellsAndNothingBeyond)
{
    EXPECT_EQ(CellSet::all().count(), 81);
    EXPECT_EQ(~CellSet(), CellSet::all());
    EXPECT_TRUE((~CellSet::all()).empty());
    CellSet set;
    for (int i : {0, 8, 9, 63, 64, 72, 80})
        set.add(i);
    EXPECT_EQ(set.count(), 7);
    for (int i = 0; i < cellCount; ++i)
        EXPECT_EQ(set.has(i), i == 0 || i == 8 || i == 9 || i == 63 || i == 64 || i == 72 || i == 80) << i;
    set.remove(63);
    EXPECT_FALSE(set.has(63));
    EXPECT_EQ(set.lowest(), CellSet::single(0));
    EXPECT_EQ((CellSet::single(64) | CellSet::single(80)).lowest(), CellSet::single(64));
    EXPECT_TRUE(CellSet().lowest().empty());
}

TEST(CellSet, NeighboursAreTheFourAdjacentCellsOnTheBoard)
{
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const CellSet neighbours = CellSet::single(cellIndex(x, y)).neighbours();
            CellSet expected;
            if (x > 0)
                expected.add(cellIndex(x - 1, y));
            if (x < 8)
                expected.add(cellIndex(x + 1, y));
            if (y > 0)
                expected.add(cellIndex(x, y - 1));
            if (y < 8)
                expected.add(cellIndex(x, y + 1));
            EXPECT_EQ(neighbours, expected) << "(" << x << ", " << y << ")";
        }
    }
}

TEST(CellSet, ColumnBitsFollowTheRows)
{
    for (int x = 0; x < 9; ++x) {
        CellSet set;
        for (int y = 0; y < 9; y += 2)
            set.add(cellIndex(x, y));
        if (x > 0)
            set.add(cellIndex(x - 1, 8));
        if (x < 8)
            set.add(cellIndex(x + 1, 0));
        EXPECT_EQ(set.column(x), 0x155u) << "column " << x;
    }
}

// Column 3 walls the left three columns off from the rest; (8, 8) is cut off
// by its two neighbours.
TEST(CellSet, FloodStaysInsideItsArea)
{
    CellSet open = CellSet::all();
    for (int y = 0; y < 9; ++y)
        open.remove(cellIndex(3, y));
    open.remove(cellIndex(7, 8));
    open.remove(cellIndex(8, 7));
    EXPECT_EQ(CellSet::single(cellIndex(0, 0)).floodedWithin(open).count(), 27);
    EXPECT_EQ(CellSet::single(cellIndex(4, 4)).floodedWithin(open).count(), 42);
    EXPECT_EQ(CellSet::single(cellIndex(8, 8)).floodedWithin(open), CellSet::single(cellIndex(8, 8)));
}

} // namespace
