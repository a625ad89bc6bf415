// The play screen as a part of its own, without the application object or
// a window: handed a game model, what the screens share, a profile and the
// state, it runs the commands on the game it was handed, and the placement
// that solves the board goes up to its owner, once.
#include "play/play_screen.h"

#include "base/utilities.h"
#include "play/play_rules.h"
#include "puzzle/puzzle_generator.h"
#include "tests/profile/own_settings_folder.h"

#include <gtest/gtest.h>

namespace {

struct CountingOwner : PlayScreenOwner {
    void finishGame() override { ++finished; }
    int finished = 0;
};

using PlayScreenAlone = OwnSettingsFolder;

TEST_F(PlayScreenAlone, RunsCommandsOnTheGameItIsHandedAndHandsTheSolvedBoardUp)
{
    GameModel game;
    seedRandom(3);
    PuzzleGenerator(game.puzzle, PuzzleKind::Random, Difficulty::Easy, randomBelow).generate();
    game.puzzle.loadPuzzle();
    startPlay(game, Difficulty::Easy, PuzzleKind::Random);
    ScreenKit kit;
    PlayerProfile profile;
    LevelRecord laterLevels;
    uint32_t state = StatePlaying;
    CountingOwner owner;
    PlayScreen screen(game, kit, profile, laterLevels, state, owner);

    // Every open cell but the last gets its digit; the last one solves.
    std::vector<KtPoint> open;
    for (int i = 0; i < cellCount; ++i)
        if (!game.puzzle.cells[i].given)
            open.push_back(KtPoint(i / boardSize, i % boardSize));
    ASSERT_FALSE(open.empty());
    for (const KtPoint& cell : open) {
        Command place;
        place.name = PlayCommand::Place;
        place.cell = cell;
        place.number = game.puzzle.solution[cellIndex(cell.x, cell.y)];
        EXPECT_EQ(owner.finished, 0) << "the game ended before the board was solved";
        screen.issue(place);
    }
    EXPECT_EQ(owner.finished, 1) << "the solved board did not reach the owner once";
    EXPECT_EQ(game.history.undoableCount(), open.size()) << "the commands did not act on the game handed";
    EXPECT_EQ(game.selectedCell.x, open.back().x);
    screen.keptGameWriter.finish();
}

} // namespace
