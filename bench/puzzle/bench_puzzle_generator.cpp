// Measures the puzzle generator: for each kind and difficulty, the median,
// 99th percentile and longest generation time, the share of puzzles whose
// givens allow exactly one completion (judged by an exact solver of this
// program's own, independent of the generator's), and the mean number of
// givens.
//
// Usage: bench_puzzle_generator [puzzles per combination (default 400)] [seed]
//
// Output: one header line, then one line per combination:
//   kind difficulty median_ms p99_ms max_ms unique_percent mean_givens
#include "base/utilities.h"
#include "puzzle/puzzle_generator.h"
#include "puzzle/puzzle_model.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Exact solution counter over arbitrary zones: digit masks per row, column
// and zone, always branching on the open cell with the fewest candidates.
class SolutionCounter {
public:
    // Zones arrive numbered from 1 and are stored from 0, so they index zoneUsed directly. A given
    // of 0 means an open cell.
    SolutionCounter(const int32_t zones[cellCount], const int32_t givens[cellCount])
    {
        for (int i = 0; i < cellCount; ++i) {
            zoneOf[i] = zones[i] - 1;
            grid[i] = givens[i];
        }
        for (int i = 0; i < cellCount; ++i) {
            if (grid[i] == 0)
                continue;
            const unsigned bit = 1u << grid[i];
            // Tested before the cell's own digit is placed, so a set bit can only come from an
            // earlier given. Two 5s in one zone share bit 5 (value 32) and mark the puzzle
            // contradictory, which makes count() return 0 without searching.
            if ((rowUsed[row(i)] | columnUsed[column(i)] | zoneUsed[zoneOf[i]]) & bit)
                contradictory = true;
            place(i, bit);
        }
    }

    // The first completion found by count().
    const int* firstSolution() const { return first; }

    // Counts completions, stopping at `limit`.
    int count(int limit)
    {
        // The search undoes each placement as it unwinds, even when stopped at the limit, so
        // count() can be called again on the same object.
        found = 0;
        if (!contradictory)
            search(limit);
        return found;
    }

private:
    // Remainder and quotient pick the two lines crossing at a cell. Both get the same rule, so the
    // count does not depend on which is called the row.
    static int row(int i) { return i % boardSize; }
    static int column(int i) { return i / boardSize; }

    void place(int i, unsigned bit)
    {
        rowUsed[row(i)] |= bit;
        columnUsed[column(i)] |= bit;
        zoneUsed[zoneOf[i]] |= bit;
    }
    // Clearing is exact only because search() places digits that were free in all three masks, so
    // no other cell there holds the bit.
    void unplace(int i, unsigned bit)
    {
        rowUsed[row(i)] &= ~bit;
        columnUsed[column(i)] &= ~bit;
        zoneUsed[zoneOf[i]] &= ~bit;
    }
    unsigned freeDigits(int i) const
    {
        // 0x3FE keeps bits 1 to 9, since bit 0 stands for no digit. With 1, 2 and 3 used around
        // the cell, the result is 0x3F0, the digits 4 to 9.
        return ~(rowUsed[row(i)] | columnUsed[column(i)] | zoneUsed[zoneOf[i]]) & 0x3FEu;
    }

    void search(int limit)
    {
        int best = -1;
        // One more than the nine candidates a cell can have, so the first open cell is always
        // taken.
        std::size_t bestCount = 10;
        unsigned bestDigits = 0;
        for (int i = 0; i < cellCount; ++i) {
            if (grid[i] != 0)
                continue;
            const unsigned digits = freeDigits(i);
            const std::size_t n = std::bitset<16>(digits).count();
            if (n < bestCount) {
                best = i;
                bestCount = n;
                bestDigits = digits;
                // An open cell without candidates rules out this whole branch.
                if (n == 0)
                    return;
            }
        }
        // No open cell is left, so the grid is a completion. Only the first is copied, later ones
        // are just counted.
        if (best < 0) {
            if (found++ == 0)
                std::copy(grid, grid + cellCount, first);
            return;
        }
        for (int d = 1; d <= 9 && found < limit; ++d) {
            const unsigned bit = 1u << d;
            if (!(bestDigits & bit))
                continue;
            // A nonzero entry hides the cell from deeper levels, and it must return to 0 before
            // this level gives up.
            grid[best] = d;
            place(best, bit);
            search(limit);
            unplace(best, bit);
            grid[best] = 0;
        }
    }

    int zoneOf[cellCount];
    int grid[cellCount];
    int first[cellCount] = {};
    unsigned rowUsed[boardSize] = {};
    unsigned columnUsed[boardSize] = {};
    unsigned zoneUsed[boardSize] = {};
    bool contradictory = false;
    int found = 0;
};

// Nearest rank in an ascending, non-empty list. For 400 times, a share of 0.5 gives index 200 and
// 0.99 gives 395.
double percentile(const std::vector<double>& sorted, double share)
{
    std::size_t at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

std::string lowerCase(const char* name)
{
    std::string word(name);
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

} // namespace

int main(int argc, char** argv)
{
    int puzzles = argc > 1 ? std::atoi(argv[1]) : 400;
    // atoi yields 0 for text that is no number, so that also falls back to 400. At least one
    // puzzle keeps the percentiles and divisions defined.
    if (puzzles < 1)
        puzzles = 400;
    unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20261218u;
    seedRandom(seed);

    // Progress and warnings go to stderr, leaving only the table on stdout.
    std::fprintf(stderr, "%d puzzles per combination, seed %u\n", puzzles, seed);
    std::printf("kind difficulty median_ms p99_ms max_ms unique_percent mean_givens\n");

    static PuzzleModel model;
    for (int k = 0; k < 3; ++k) {
        for (int d = 0; d < 3; ++d) {
            const PuzzleKind kind = static_cast<PuzzleKind>(k);
            const Difficulty difficulty = static_cast<Difficulty>(d);
            std::vector<double> times;
            long givensTotal = 0;
            int unique = 0;
            int disagreements = 0; // the exact count contradicts the generator
            for (int n = 0; n < puzzles; ++n) {
                PuzzleGenerator generator(model, kind, difficulty, randomBelow);
                // The clock starts after the generator is constructed and stops before the exact
                // count, so neither is timed.
                auto start = std::chrono::steady_clock::now();
                generator.generate();
                auto end = std::chrono::steady_clock::now();
                times.push_back(std::chrono::duration<double, std::milli>(end - start).count());

                for (int32_t given : model.givens)
                    givensTotal += given != 0;
                SolutionCounter counter(model.zones, model.givens);
                // A limit of 2 is enough to tell none, one and several apart without enumerating
                // every completion.
                const int solutions = counter.count(2);
                unique += solutions == 1;
                // Several completions only lower the unique share. A disagreement is no completion
                // at all, or a single one that differs from the model's solution.
                if (solutions == 0
                    || (solutions == 1
                        && !std::equal(model.solution, model.solution + cellCount, counter.firstSolution())))
                    ++disagreements;
            }
            // Both percentile() and times.back(), the maximum, rely on this order.
            std::sort(times.begin(), times.end());
            std::printf("%s %s %.2f %.2f %.2f %.1f %.1f\n",
                        lowerCase(puzzleKindName(kind)).c_str(),
                        lowerCase(difficultyName(difficulty)).c_str(),
                        percentile(times, 0.5), percentile(times, 0.99), times.back(),
                        100.0 * unique / puzzles,
                        static_cast<double>(givensTotal) / puzzles);
            if (disagreements > 0)
                std::fprintf(stderr, "%s %s: %d puzzles whose givens do not lead to the generated solution\n",
                             puzzleKindName(kind), difficultyName(difficulty), disagreements);
            std::fflush(stdout);
        }
    }
    return 0;
}
