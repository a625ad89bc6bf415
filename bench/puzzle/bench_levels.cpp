// Measures every level of every kind: the generation time of a puzzle
// (median, 90th and 99th percentile, longest), then the share of each
// hardest technique the logical solver needs, as a Markdown table with a
// column per kind and level.
//
// Usage: bench_levels [puzzles per combination (default 300)] [seed]
#include "base/utilities.h"
#include "puzzle/levels.h"
#include "puzzle/logic_solver.h"
#include "puzzle/puzzle_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {



// Takes the nearest rank from times sorted ascending: with 300 values and share 0.9, 0.9 * 299 +
// 0.5 is 269.6, so index 269. The list must not be empty, since size() - 1 would wrap around.
double at(const std::vector<double>& sorted, double share)
{
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

// One table column, for one kind and level; grades counts its puzzles by the Technique value of
// their grade, from zero.
struct Column {
    std::string name;
    int grades[techniqueCount] = {};
};

void printGradeTable(const std::vector<Column>& columns, int puzzles)
{
    std::printf("\n| hardest technique |");
    for (const Column& column : columns)
        std::printf(" %s |", column.name.c_str());
    std::printf("\n|---|");
    for (std::size_t i = 0; i < columns.size(); ++i)
        std::printf("---:|");
    std::printf("\n");
    // A technique no column needed gets no row; in a printed row, a column without it gets a blank
    // cell.
    for (int t = 0; t < techniqueCount; ++t) {
        bool occurs = false;
        for (const Column& column : columns)
            occurs = occurs || column.grades[t] > 0;
        if (!occurs)
            continue;
        std::printf("| %s |", techniqueTitle(static_cast<Technique>(t)));
        // The shares are of the puzzles in one column, not of all: 45 of 300 prints as 15.0 %.
        for (const Column& column : columns)
            if (column.grades[t] > 0)
                std::printf(" %.1f %% |", 100.0 * column.grades[t] / puzzles);
            else
                std::printf(" |");
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    int puzzles = argc > 1 ? std::atoi(argv[1]) : 300;
    // Text that is no number reads as 0 and falls back too, so at(), back() and the percentages
    // have at least one puzzle.
    if (puzzles < 1)
        puzzles = 300;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20270103u;
    seedRandom(seed);
    // Goes to stderr, so that redirected standard output holds the results alone.
    std::fprintf(stderr, "%d puzzles per combination, seed %u\n", puzzles, seed);
    std::printf("kind level median_ms p90_ms p99_ms max_ms\n");
    static PuzzleModel model;
    std::vector<Column> columns;
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d < difficultyCount; ++d) {
            const auto kind = static_cast<PuzzleKind>(k);
            const auto level = static_cast<Difficulty>(d);
            Column column;
            column.name = std::string(puzzleKindName(kind)) + " " + difficultyName(level);
            std::vector<double> times;
            for (int n = 0; n < puzzles; ++n) {
                const auto start = std::chrono::steady_clock::now();
                PuzzleGenerator(model, kind, level, randomBelow).generate();
                // The clock is read before the puzzle is graded below, so the time covers the
                // generator's construction and run but not the solver's.
                times.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                ++column.grades[static_cast<int>(solvePuzzle(model.zones, model.givens, false).grade)];
            }
            // Both at() and back(), the longest time, rely on this order.
            std::sort(times.begin(), times.end());
            std::printf("%s %s %.2f %.2f %.2f %.2f\n", puzzleKindName(kind), difficultyName(level), at(times, 0.5),
                        at(times, 0.9), at(times, 0.99), times.back());
            // Shows each line once its combination is done, even when output goes to a pipe or
            // file.
            std::fflush(stdout);
            columns.push_back(column);
        }
    printGradeTable(columns, puzzles);
    return 0;
}
