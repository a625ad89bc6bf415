// Puzzles into and out of the game: a puzzle read from text or named by a
// code put on the board, the text Ctrl+C copies, and whether a solved game
// may file a best time.
#pragma once

#include "play/game_model.h"
#include "play/play_rules.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_text.h"

#include <cstdint>
#include <string>

// The code's puzzle on the board, a new game of the code's kind and level.
PlayCues startCodePuzzle(GameModel& game, const PuzzleCode& code, PuzzleOrigin origin);
// The same for the code's puzzle made already (its zones, solution and
// givens), elsewhere or earlier.
PlayCues startMadePuzzle(GameModel& game, const PuzzleModel& made, const PuzzleCode& code, PuzzleOrigin origin);
// The day's puzzle of the kind (the day in days since 1 January 1970).
PlayCues startDailyPuzzle(GameModel& game, int32_t day, PuzzleKind kind);
// An accepted puzzle read from text on the board, a new game of its kind and
// level (a code's puzzle keeps its code). The origin says how the text came.
PlayCues startReadPuzzle(GameModel& game, const ReadPuzzle& puzzle, PuzzleOrigin origin);

// The puzzle as the solver's line (with its zones when not Classic) and,
// on the next line, its code when it has one.
std::string puzzleCopyText(const GameModel& game);

// Only a generated puzzle solved without a hint files a best time: one of
// the player's own, or a shared or daily one, does not.
bool filesBestTime(const GameModel& game);
