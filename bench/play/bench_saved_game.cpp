// Measures what keeping the game costs a click: writing the record, telling
// it from the last one saved, as the play screen does, and handing it to
// the writing thread, which is all the click waits for; and, apart, what the thread then spends replacing
// the kept file atomically (temporary file, fsync, rename, the folder's
// fsync). For a game with a short undo history and one with the longest a
// record holds. The files go to the state folder ($XDG_STATE_HOME, so point
// it at the disk to measure).
//
// Usage: bench_saved_game [saves per case (default 200)]
//
// Output: one header line, then one line per case:
//   case steps bytes click_median_us click_max_us disk_median_us disk_p99_us disk_max_us
#include "base/kt_events.h"
#include "base/utilities.h"
#include "platform/state_file_writer.h"
#include "platform/state_files.h"
#include "play/play_rules.h"
#include "play/saved_game.h"
#include "puzzle/puzzle_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::micro>(span).count();
}

double at(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * (values.size() - 1))];
}

int undoDepth(const GameModel& game)
{
    return static_cast<int>(game.history.undoableCount());
}

void measure(const char* name, GameModel& game, int saves)
{
    std::vector<double> click, disk;
    std::size_t bytes = 0;
    SavedGameInfo info;
    StateFileWriter writer(savedGameFileName);
    std::vector<uint8_t> last;
    int unchanged = 0;
    for (int i = 0; i < saves; ++i) {
        info.playedMilliseconds = static_cast<uint32_t>(i);
        const Clock::time_point start = Clock::now();
        std::vector<uint8_t> record = writeSavedGame(game, info);
        bytes = record.size();
        // The play screen skips a save when only the time changed; here the
        // game is the same every time, and saved all the same.
        unchanged += sameGameApartFromTime(record, last) ? 1 : 0;
        last = record;
        writer.replace(std::move(record));
        const Clock::time_point handedOver = Clock::now();
        writer.finish();
        click.push_back(microseconds(handedOver - start));
        disk.push_back(microseconds(Clock::now() - handedOver));
    }
    if (unchanged != saves - 1)
        std::exit(1);
    std::printf("%-8s %6d %7zu %9.1f %9.1f %9.1f %9.1f %9.1f\n", name, undoDepth(game), bytes, at(click, 0.5),
                at(click, 1.0), at(disk, 0.5), at(disk, 0.99), at(disk, 1.0));
}

} // namespace

int main(int argc, char** argv)
{
    const int saves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    seedRandom(5);
    GameModel game;
    PuzzleGenerator(game.puzzle, PuzzleKind::Random, Difficulty::Normal, randomBelow).generate();
    game.puzzle.loadPuzzle();
    startPlay(game, Difficulty::Normal);
    for (int click = 0; click < 120; ++click) {
        const int cell = randomBelow(cellCount);
        pressPanel(game, 1 + randomBelow(9));
        pressCell(game, cell / boardSize, cell % boardSize, 1 + randomBelow(2));
    }
    std::printf("case      steps   bytes  click_us click_max   disk_us  disk_p99  disk_max  (medians unless named; %s)\n",
                stateFolder().c_str());
    measure("short", game, saves);
    for (std::size_t steps = static_cast<std::size_t>(undoDepth(game)); steps < savedUndoStepLimit; ++steps)
        game.history.record(Change());
    measure("longest", game, saves / 4 + 1);
    return 0;
}
