// Less bookkeeping with candidate marks: a placed digit's marks tidied from
// the cells it sees, every empty cell filled with its candidates, and every
// mark cleared. Each change goes into the undo history as one action.
#pragma once

#include "play/game_model.h"

// Whether two cells lie in one row, column or zone.
bool cellsSee(const PuzzleModel& puzzle, int ax, int ay, int bx, int by);
// The digits no other cell in the row, column or zone of (x, y) holds:
// element d-1 for digit d.
void candidatesOf(const PuzzleModel& puzzle, int x, int y, bool (&candidates)[9]);

// Takes the marks for digit d (1-9), corner and centre, from every other
// cell that sees (x, y), each cell's step joined to the newest one of the
// history.
void tidyMarksAround(GameModel& state, int x, int y, int d);
// Every empty cell's corner marks become its candidates. One action in the history
// (none when no cell changed); the selection stays.
void fillCandidateMarks(GameModel& state);
// Every cell loses all its marks of both kinds, the hidden marks of filled
// cells too. One action in the history (none when there was no mark).
void clearEveryMark(GameModel& state);
