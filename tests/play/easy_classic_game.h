// The game the play-rule tests start from: a Classic Easy puzzle of a fixed
// seed, loaded and in play.
#pragma once

#include "base/utilities.h"
#include "play/play_rules.h"
#include "puzzle/puzzle_generator.h"

inline void startEasyClassicGame(GameModel& game)
{
    seedRandom(7);
    PuzzleGenerator(game.puzzle, PuzzleKind::Classic, Difficulty::Easy, randomBelow).generate();
    game.puzzle.loadPuzzle();
    startPlay(game, Difficulty::Easy);
}
