// Measures the hint on generated Hard puzzles of each kind: the grade a new
// game gets (startPlay), and every hint of a game played hint by hint to the
// end, median, 99th percentile and slowest, with the share of hints that
// show a step removing candidates.
//
// Usage: bench_hint [puzzles per kind (default 100)] [seed]
#include "base/utilities.h"
#include "play/hint.h"
#include "play/play_rules.h"
#include "puzzle/puzzle_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
    return times[std::min(at, times.size() - 1)];
}

void printTimes(const char* what, const std::vector<double>& times)
{
    std::printf("  %-6s median %8.1f us   p99 %8.1f us   max %8.1f us   (%zu)\n", what, percentile(times, 0.5),
                percentile(times, 0.99), percentile(times, 1.0), times.size());
}

// One game played hint by hint: the time of each hint into `hints`.
int playByHints(GameModel& game, PuzzleKind kind, std::vector<double>& hints)
{
    int removals = 0;
    while (!game.puzzle.checkBoard(Difficulty::Hard)) {
        const Clock::time_point start = Clock::now();
        const Hint hint = findHint(game.puzzle, kind);
        hints.push_back(microsecondsSince(start));
        if (hint.placements.empty())
            break;
        removals += hint.stages.size() > 1 ? 1 : 0;
        game.puzzle.cells[hint.placements[0].cell].value = static_cast<int8_t>(hint.placements[0].digit);
    }
    return removals;
}

} // namespace

int main(int argc, char** argv)
{
    const int puzzles = argc > 1 ? std::atoi(argv[1]) : 100;
    seedRandom(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261218);
    static GameModel game;
    for (int k = 0; k < 3; ++k) {
        const PuzzleKind kind = static_cast<PuzzleKind>(k);
        std::vector<double> grades, hints;
        int removals = 0;
        for (int n = 0; n < puzzles; ++n) {
            PuzzleGenerator(game.puzzle, kind, Difficulty::Hard, randomBelow).generate();
            game.puzzle.loadPuzzle();
            const Clock::time_point start = Clock::now();
            startPlay(game, Difficulty::Hard);
            grades.push_back(microsecondsSince(start));
            removals += playByHints(game, kind, hints);
        }
        std::printf("%s Hard, %d puzzles: %.1f %% of hints show a removing step\n", puzzleKindName(kind), puzzles,
                    100.0 * removals / static_cast<double>(hints.size()));
        printTimes("grade", grades);
        printTimes("hint", hints);
    }
    return 0;
}
