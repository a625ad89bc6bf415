// The game being played, as a model free of any display: what the puzzle
// is (kind, level, where it came from; zones, solution and givens), the
// board, the history, the selection, the chosen number, note mode, the
// clock as data (the time is always handed in), the help used, the
// puzzle's grade and which digits' completion has been heard. The play
// rules act on it; the play screen, the hint card, the game over and the
// kept game show and store what it holds.
#pragma once

#include "base/kt_types.h"
#include "play/game_clock.h"
#include "play/game_history.h"
#include "profile/game_options.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/solving_step.h"

#include <cstdint>

// Where a puzzle came from.
enum class PuzzleOrigin : uint8_t {
    Generated, // made by the game for the kind and level chosen
    Typed,     // typed in by the player
    Pasted,    // pasted as text
    Code,      // a shared puzzle code
    Daily,     // the puzzle of the day
};

// What a plain (left) press on a cell does; the right button places
// instead, but in plain mode, where it writes a corner mark. The Notes box
// and T go round them in this order.
enum class NoteMode : uint8_t {
    Plain,  // places the chosen number
    Corner, // writes the corner mark of the chosen number
    Centre, // writes the centre mark of the chosen number
    Colour, // gives the cell the chosen number's colour
};
constexpr int noteModeCount = 4;

// The help a game can have had, as bits of GameModel::helpFlags: any of it
// and the game files no best time.
enum HelpFlag : uint8_t {
    HelpHint = 1,          // a hint was shown
    HelpSolutionCheck = 2, // digits were checked against the solution
    HelpBackToCorrect = 4, // the board went back to its last correct position
};
constexpr uint8_t allHelpFlags = HelpHint | HelpSolutionCheck | HelpBackToCorrect;

struct GameModel {
    // Cell (x, y) takes the entry and the selection moves to selectionAfter;
    // the history records the change unless neither changed. A joined
    // change belongs to the action of the one before it.
    void changeCell(int x, int y, const CellEntry& after, KtPoint selectionAfter, bool joined = false);
    // Puts the action before the history's cursor back, every cell of it,
    // with the selection as it was before it; false without one.
    bool undo();
    // Does the action after the cursor again, with the selection it left;
    // false without one.
    bool redo();
    // Puts the action before the cursor back and forgets it, so that there
    // is nothing of it to redo; false without one.
    bool takeBack();

    // Notes help of that kind; whether the game had it, or any help at all.
    void useHelp(HelpFlag help) { helpFlags = static_cast<uint8_t>(helpFlags | help); }
    bool helpUsed(HelpFlag help) const { return (helpFlags & help) != 0; }
    bool helpUsed() const { return helpFlags != 0; }

    // The puzzle's identity: its kind, its level (the rules the board is
    // checked by) and where it came from. The zones, solution and givens
    // are the puzzle's.
    PuzzleKind kind = PuzzleKind::Classic;
    Difficulty difficulty = Difficulty::Easy;
    PuzzleOrigin origin = PuzzleOrigin::Generated;
    bool hasCode = false; // the puzzle was made from `code`, which names it
    PuzzleCode code;
    int32_t dailyDay = 0; // a Daily puzzle's day (days since 1 January 1970)
    PuzzleModel puzzle;
    GameHistory history;
    KtPoint selectedCell;         // (-1, -1): none; the cell the keys move on from
    // The cells selected together with selectedCell (by Ctrl+click, a drag
    // or Shift+arrows), element cellIndex(x, y); see selectedCells.
    bool alsoSelected[cellCount] = {};
    int32_t selectedNumber = 0;   // the number panel's choice: 0 eraser, 1-9
    NoteMode noteMode = NoteMode::Plain; // what a plain click on a cell does
    GameClock clock;
    uint8_t helpFlags = 0;        // HelpFlag bits: the help this game has had
    Technique grade = Technique::NakedSingle; // the hardest technique the puzzle needs
    bool doneSoundPlayed[9] = {}; // element d-1: digit d's completion was heard
    GameOptions options;          // the player's choices of how play helps

private:
    // Every cell of the action as it was before, newest first, and the
    // selection before its oldest change; false for no action.
    bool putBack(const std::vector<Change>& action);
};

// What the player has put in cell (x, y).
CellEntry entryOf(const PuzzleModel& puzzle, int x, int y);

// Whether digit d (1-9) stands nine times on the board without a clash.
bool digitComplete(const PuzzleModel& puzzle, int d);
// How many more of digit d (1-9) the board needs: nine less those on it
// (clashing ones too), never below 0.
int digitsLeft(const PuzzleModel& puzzle, int d);
