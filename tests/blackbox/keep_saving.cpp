// keep_saving: a game played as fast as a program can, saved after every
// placement exactly as the play screen saves it (the record, the state
// file's atomic replace), for a test to kill at random moments. After each
// save it writes the number of the placement (also kept as the record's
// time in milliseconds) to its standard output, so the test knows what was
// saved and what was in flight. With "daily" the game is a day's puzzle,
// so that its record holds an origin, a code and a day; with "notation"
// every placement is followed by a Ctrl+click and a centre mark or colour
// in the cells selected, so that it holds those too.
//   keep_saving <seed> [daily | notation]
#include "base/kt_events.h"
#include "base/utilities.h"
#include "platform/state_files.h"
#include "play/play_rules.h"
#include "play/puzzle_transfer.h"
#include "play/saved_game.h"
#include "puzzle/puzzle_generator.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    seedRandom(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1);
    GameModel game;
    if (argc > 2 && std::string(argv[2]) == "daily") {
        startDailyPuzzle(game, 20003, PuzzleKind::Chaos); // a Monday's
    } else {
        PuzzleGenerator(game.puzzle, PuzzleKind::Chaos, Difficulty::Normal, randomBelow).generate();
        game.puzzle.loadPuzzle();
        startPlay(game, Difficulty::Normal);
        game.kind = PuzzleKind::Chaos;
    }
    const bool notation = argc > 2 && std::string(argv[2]) == "notation";
    SavedGameInfo info;
    for (uint32_t placement = 1;; ++placement) {
        const int cell = randomBelow(cellCount);
        pressPanel(game, 1 + randomBelow(9));
        pressCell(game, cell / boardSize, cell % boardSize, 1 + randomBelow(2));
        if (notation) {
            const int other = randomBelow(cellCount);
            runCommand(game, commandForPress(game, other / boardSize, other % boardSize, MouseLeft, true));
            pressKey(game, Key0 + randomBelow(10), false, placement % 2 == 0, placement % 2 == 1);
        }
        info.playedMilliseconds = placement;
        const std::vector<uint8_t> record = writeSavedGame(game, info);
        if (!writeStateFile(savedGameFileName, record.data(), record.size()))
            return 1;
        const std::string line = std::to_string(placement) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) < 0)
            return 1;
    }
}
