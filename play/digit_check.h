// What the board flags as the player chose to have the digits checked
// (clashes, against the solution, or not until the board is full), and the
// way back from a wrong turn: undoing to the last position without a wrong
// digit.
#pragma once

#include "play/game_model.h"

// Checks the board by the game's digit check and answers whether it is
// solved: every flag worked out again, wrong digits flagged as clashes when
// checked against the solution (which is help: the game files no best
// time), and none at all when checking is off and some cell is still empty.
bool checkDigits(GameModel& state);

// Whether some digit the player placed is not the solution's (a puzzle
// whose solution is not known has none).
bool anyWrongDigit(const PuzzleModel& puzzle);
