// A set of board cells as 81 bits in two 64-bit words, bit i for the cell of
// index i (column by column, as the board grids). Besides the set
// operations it knows the board's neighbourhood, so a whole area of cells
// can be flooded a step at a time with a few shifts. Its members can be
// walked in increasing order with a range for.
#pragma once

#include "puzzle/puzzle_model.h"

#include <cstdint>

namespace cell_set_detail {

// Word `word` (0 for cells 0-63, 1 for cells 64-80) of the set of every
// cell in rows first...last.
constexpr uint64_t rowsWord(int first, int last, int word)
{
    uint64_t bits = 0;
    for (int x = 0; x < boardSize; ++x)
        for (int y = first; y <= last; ++y) {
            const int i = cellIndex(x, y) - 64 * word;
            if (i >= 0 && i < 64)
                bits |= uint64_t{1} << i;
        }
    return bits;
}

} // namespace cell_set_detail

class CellSet {
public:
    constexpr CellSet() = default;

    static constexpr CellSet all() { return CellSet(~uint64_t{0}, highMask); }
    static constexpr CellSet single(int i)
    {
        return i < 64 ? CellSet(uint64_t{1} << i, 0) : CellSet(0, uint64_t{1} << (i - 64));
    }

    constexpr bool has(int i) const
    {
        return i < 64 ? (low >> i & 1) != 0 : (high >> (i - 64) & 1) != 0;
    }
    constexpr bool empty() const { return (low | high) == 0; }
    constexpr int count() const { return bitsIn(low) + bitsIn(high); }
    // The set holding only the member of lowest index; empty for an empty set.
    constexpr CellSet lowest() const
    {
        return low != 0 ? CellSet(low & (0 - low), 0) : CellSet(0, high & (0 - high));
    }

    // The index of the member of lowest index; -1 for an empty set.
    constexpr int first() const
    {
        return low != 0 ? __builtin_ctzll(low) : high != 0 ? 64 + __builtin_ctzll(high) : -1;
    }

    // Walks the members from the lowest index up: for (int i : set).
    class Members {
    public:
        constexpr Members(uint64_t low, uint64_t high) : low(low), high(high) {}
        constexpr int operator*() const { return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(high); }
        constexpr Members& operator++()
        {
            if (low != 0)
                low &= low - 1;
            else
                high &= high - 1;
            return *this;
        }
        constexpr bool operator!=(const Members& other) const { return low != other.low || high != other.high; }

    private:
        uint64_t low, high;
    };
    constexpr Members begin() const { return Members(low, high); }
    constexpr Members end() const { return Members(0, 0); }

    void add(int i) { *this = *this | single(i); }
    void remove(int i) { *this = *this & ~single(i); }

    // The nine bits of column x: bit y for the cell (x, y).
    constexpr unsigned column(int x) const
    {
        const int first = x * boardSize;
        const uint64_t bits = first + boardSize <= 64 ? low >> first
            : first >= 64                           ? high >> (first - 64)
                                                    : (low >> first) | (high << (64 - first));
        return static_cast<unsigned>(bits & 0x1FF);
    }

    // Every cell with a left, right, upper or lower neighbour in the set.
    constexpr CellSet neighbours() const
    {
        // Moving by one index must not wrap from one column into the next.
        using cell_set_detail::rowsWord;
        constexpr uint64_t belowTopLow = rowsWord(1, boardSize - 1, 0);
        constexpr uint64_t belowTopHigh = rowsWord(1, boardSize - 1, 1);
        constexpr uint64_t aboveBottomLow = rowsWord(0, boardSize - 2, 0);
        constexpr uint64_t aboveBottomHigh = rowsWord(0, boardSize - 2, 1);
        return (shiftedUp(1) & CellSet(belowTopLow, belowTopHigh))
            | (shiftedDown(1) & CellSet(aboveBottomLow, aboveBottomHigh))
            | shiftedUp(boardSize) | shiftedDown(boardSize);
    }

    // The cells of `within` that are 4-connected to this set through cells
    // of `within`. The set itself should lie inside `within`.
    constexpr CellSet floodedWithin(const CellSet& within) const
    {
        CellSet area = *this;
        while (true) {
            const CellSet grown = (area | area.neighbours()) & within;
            if (grown == area)
                return area;
            area = grown;
        }
    }

    friend constexpr CellSet operator|(const CellSet& a, const CellSet& b)
    {
        return CellSet(a.low | b.low, a.high | b.high);
    }
    friend constexpr CellSet operator&(const CellSet& a, const CellSet& b)
    {
        return CellSet(a.low & b.low, a.high & b.high);
    }
    constexpr CellSet operator~() const { return CellSet(~low, ~high & highMask); }
    friend constexpr bool operator==(const CellSet& a, const CellSet& b)
    {
        return a.low == b.low && a.high == b.high;
    }
    friend constexpr bool operator!=(const CellSet& a, const CellSet& b) { return !(a == b); }

private:
    static constexpr uint64_t highMask = (uint64_t{1} << (cellCount - 64)) - 1;

    // The set bits of a word, summed in ever wider fields.
    static constexpr int bitsIn(uint64_t word)
    {
        word = word - ((word >> 1) & 0x5555555555555555u);
        word = (word & 0x3333333333333333u) + ((word >> 2) & 0x3333333333333333u);
        word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<int>((word * 0x0101010101010101u) >> 56);
    }

    constexpr CellSet(uint64_t low, uint64_t high) : low(low), high(high & highMask) {}

    // Cell i moves to i + k (towards higher indices), for 0 < k < 64.
    constexpr CellSet shiftedUp(int k) const
    {
        return CellSet(low << k, (high << k) | (low >> (64 - k)));
    }
    // Cell i moves to i - k, for 0 < k < 64.
    constexpr CellSet shiftedDown(int k) const
    {
        return CellSet((low >> k) | (high << (64 - k)), high >> k);
    }

    uint64_t low = 0;  // cells 0-63
    uint64_t high = 0; // cells 64-80
};
