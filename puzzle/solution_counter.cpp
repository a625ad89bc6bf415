// The completion counter: a depth-first search that fills one open cell per
// level, always the one with the fewest digits left, with the digits still
// free in each row, column and zone kept as bit masks.
#include "puzzle/solution_counter.h"

namespace {

constexpr unsigned allDigits = 0x1FF; // bit d-1 for digit d

// The number of set bits of every nine-bit mask.
struct BitCounts {
    constexpr BitCounts()
    {
        for (unsigned mask = 1; mask <= allDigits; ++mask)
            of[mask] = static_cast<uint8_t>(of[mask >> 1] + (mask & 1));
    }
    uint8_t of[allDigits + 1] = {};
};
constexpr BitCounts bitCounts;

class CompletionSearch {
public:
    CompletionSearch(int limit, int32_t* firstCompletion) : limit(limit), firstCompletion(firstCompletion) {}

    // Takes the puzzle; false when its givens already break a rule.
    bool start(const int32_t zones[cellCount], const int32_t givens[cellCount])
    {
        for (int i = 0; i < boardSize; ++i)
            rowFree[i] = columnFree[i] = zoneFree[i] = allDigits;
        for (int i = 0; i < cellCount; ++i) {
            if (zones[i] < 1 || zones[i] > boardSize || givens[i] < 0 || givens[i] > boardSize)
                return false;
            row[i] = static_cast<uint8_t>(i % boardSize);
            column[i] = static_cast<uint8_t>(i / boardSize);
            zone[i] = static_cast<uint8_t>(zones[i] - 1);
            if (givens[i] == 0) {
                open[openCount++] = static_cast<uint8_t>(i);
                continue;
            }
            const unsigned bit = 1u << (givens[i] - 1);
            if (!(freeDigits(i) & bit))
                return false;
            take(i, bit);
            digitAt[i] = static_cast<uint8_t>(givens[i]);
        }
        return true;
    }

    // Fills open cells from `filled` on; the cells before it are placed.
    // Recurses once per open cell, so at most 81 levels deep.
    void search(int filled)
    {
        if (filled == openCount) {
            if (found++ == 0 && firstCompletion != nullptr)
                for (int i = 0; i < cellCount; ++i)
                    firstCompletion[i] = digitAt[i];
            return;
        }
        // The open cell with the fewest free digits goes to slot `filled`.
        int best = filled;
        unsigned bestDigits = freeDigits(open[filled]);
        for (int k = filled + 1; k < openCount && bitCounts.of[bestDigits] > 1; ++k) {
            const unsigned digits = freeDigits(open[k]);
            if (bitCounts.of[digits] < bitCounts.of[bestDigits]) {
                best = k;
                bestDigits = digits;
            }
        }
        const uint8_t cell = open[best];
        open[best] = open[filled];
        open[filled] = cell;

        for (unsigned digits = bestDigits; digits != 0 && found < limit; digits &= digits - 1) {
            const unsigned bit = digits & (0u - digits);
            take(cell, bit);
            digitAt[cell] = static_cast<uint8_t>(bitCounts.of[bit - 1] + 1);
            search(filled + 1);
            release(cell, bit);
        }
    }

    int completions() const { return found; }

private:
    unsigned freeDigits(int i) const { return rowFree[row[i]] & columnFree[column[i]] & zoneFree[zone[i]]; }
    void take(int i, unsigned bit)
    {
        rowFree[row[i]] &= ~bit;
        columnFree[column[i]] &= ~bit;
        zoneFree[zone[i]] &= ~bit;
    }
    void release(int i, unsigned bit)
    {
        rowFree[row[i]] |= bit;
        columnFree[column[i]] |= bit;
        zoneFree[zone[i]] |= bit;
    }

    const int limit;
    int32_t* const firstCompletion;
    int found = 0;
    uint8_t digitAt[cellCount] = {};
    uint8_t row[cellCount], column[cellCount], zone[cellCount];
    uint8_t open[cellCount];
    int openCount = 0;
    unsigned rowFree[boardSize], columnFree[boardSize], zoneFree[boardSize];
};

} // namespace

int countCompletions(const int32_t zones[cellCount], const int32_t givens[cellCount], int limit,
                     int32_t firstCompletion[cellCount])
{
    if (limit < 1)
        return 0;
    CompletionSearch search(limit, firstCompletion);
    if (!search.start(zones, givens))
        return 0;
    search.search(0);
    return search.completions();
}
