// Measures the logical solver on generated puzzles: for each kind and
// difficulty, the median and 99th percentile time of grading a puzzle with
// its steps (the exact completion count included), beside the time of the
// completion count alone; then the share of each grade, as a Markdown table.
//
// Usage: bench_logic_solver [puzzles per combination (default 400)] [seed]
#include "base/utilities.h"
#include "puzzle/logic_solver.h"
#include "puzzle/puzzle_generator.h"
#include "puzzle/solution_counter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy, so sorting leaves the caller's list as it was. The rank is rounded to the
// nearest index: of 400 times, share 0.99 gives 0.99 * 399 + 0.5 = 395.51, so index 395. The list
// must not be empty, since size() - 1 would wrap.
double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
    return times[std::min(at, times.size() - 1)];
}

// The grades are counted by the number of their Technique, starting from zero, and later become
// one column of the grade table.
struct Combination {
    std::string name;
    int grades[techniqueCount] = {};
};

} // namespace

int main(int argc, char** argv)
{
    int puzzles = argc > 1 ? std::atoi(argv[1]) : 400;
    // Also catches an argument that is no number, which atoi reads as 0. At least one puzzle is
    // needed for the percentiles and the divisions by puzzles.
    if (puzzles < 1)
        puzzles = 400;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20261218u;
    seedRandom(seed);
    // Goes to stderr so that stdout holds only the tables. The seed and the count together are
    // enough to repeat a run.
    std::fprintf(stderr, "%d puzzles per combination, seed %u\n", puzzles, seed);
    std::printf("kind difficulty grade_median_ms grade_p99_ms grade_max_ms count_median_ms mean_steps\n");

    // One model serves every puzzle in turn; being static, it takes no room on the stack.
    static PuzzleModel model;
    std::vector<Combination> combinations;
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d < 3; ++d) {
            const auto kind = static_cast<PuzzleKind>(k);
            const auto difficulty = static_cast<Difficulty>(d);
            Combination combination;
            combination.name = std::string(puzzleKindName(kind)) + " " + difficultyName(difficulty);
            std::vector<double> grading, counting;
            long steps = 0;
            for (int n = 0; n < puzzles; ++n) {
                PuzzleGenerator(model, kind, difficulty, randomBelow).generate();
                // Started after generate(), so making the puzzle is not part of the grading time.
                Clock::time_point start = Clock::now();
                const SolveReport report = solvePuzzle(model.zones, model.givens, true);
                grading.push_back(millisecondsSince(start));
                // Restarted so that the count is timed alone, on the same zones and givens. Its
                // result is dropped because only the time matters here.
                start = Clock::now();
                countCompletions(model.zones, model.givens, 2);
                counting.push_back(millisecondsSince(start));
                // The grade serves directly as an index, so its number must stay below
                // techniqueCount.
                ++combination.grades[static_cast<int>(report.grade)];
                steps += static_cast<long>(report.steps.size());
            }
            std::printf("%s %s %.3f %.3f %.3f %.3f %.1f\n", puzzleKindName(kind), difficultyName(difficulty),
                        percentile(grading, 0.5), percentile(grading, 0.99), percentile(grading, 1.0),
                        percentile(counting, 0.5), static_cast<double>(steps) / puzzles);
            // Shows each line as soon as its combination is done, even when stdout goes to a file
            // or pipe and is buffered in blocks.
            std::fflush(stdout);
            combinations.push_back(combination);
        }

    // The grade table: one row per grade that occurs, one column per combination.
    std::printf("\n| grade |");
    for (const Combination& c : combinations)
        std::printf(" %s |", c.name.c_str());
    // Markdown needs as many separator cells as header cells: one for the grade, then one per
    // combination, right-aligned by the colon.
    std::printf("\n|---|");
    for (std::size_t i = 0; i < combinations.size(); ++i)
        std::printf("---:|");
    std::printf("\n");
    for (int t = 0; t < techniqueCount; ++t) {
        // A technique that no combination was graded with gets no row.
        bool occurs = false;
        for (const Combination& c : combinations)
            occurs = occurs || c.grades[t] > 0;
        if (!occurs)
            continue;
        std::printf("| %s |", techniqueName(static_cast<Technique>(t)));
        // Every puzzle adds exactly one grade, so a column sums to 100 % apart from rounding; 30
        // of 400 puzzles print as 7.5 %.
        for (const Combination& c : combinations)
            std::printf(" %.1f %% |", 100.0 * c.grades[t] / puzzles);
        std::printf("\n");
    }
    return 0;
}
