// The state of a game in play, as the play rules change it and the play
// screen draws it: the board, the selection, the chosen number, note mode,
// the undo history, which digits' completion has been heard, the puzzle's
// grade and whether a hint was used.
#pragma once

#include "base/kt_types.h"
#include "profile/game_options.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/solving_step.h"

#include <cstdint>

// One step of the undo history: a cell and the selection as they were
// before a click, in a singly linked stack, newest first. An action that
// changes several cells (a placement that tidies marks, filling or clearing
// every mark) leaves one step per cell, the newer ones joined to the first.
struct UndoStep {
    int32_t x;          // column of the cell
    int32_t y;          // row of the cell
    int8_t value;       // the cell's value before the click
    bool marks[9];      // the cell's marks before the click
    KtPoint selection;  // the selected cell before the click
    bool joined;        // undone together with the next older step
    UndoStep* next;     // the next older step, or null
};

struct PlayState {
    PlayState() = default;
    ~PlayState();
    PlayState(const PlayState&) = delete;
    PlayState& operator=(const PlayState&) = delete;

    // The undo history: a step records one cell and the selection before a
    // click; a click that changed neither drops its step again.
    void pushUndo(int x, int y);
    // A step of the same action as the newest one, undone with it.
    void pushJoinedUndo(int x, int y);
    void dropUnchangedUndo();
    // Puts the newest action back, all its steps; false without one.
    bool popUndo();
    // Frees every step.
    void clearUndoSteps();

    Difficulty difficulty = Difficulty::Easy; // the rules the board is checked by
    bool doneSoundPlayed[9] = {}; // element d-1: digit d's completion was heard
    PuzzleModel puzzle;
    KtPoint selectedCell;         // (-1, -1): none
    bool noteMode = false;        // a plain click marks instead of placing
    int32_t selectedNumber = 0;   // the number panel's choice: 0 eraser, 1-9
    UndoStep* undoSteps = nullptr; // newest first
    Technique grade = Technique::NakedSingle; // the hardest technique the puzzle needs
    bool hintUsed = false;        // a hint was shown: the game files no best time
    GameOptions options;          // the player's choices of how play helps
};

// Whether digit d (1-9) stands nine times on the board without a clash.
bool digitComplete(const PuzzleModel& puzzle, int d);

