// The commands of the play screen: what each key and button asks of the
// game, by name, with the cell, number or step it needs. Keys and buttons
// both issue them; the play rules run those that change the game, and the
// play screen answers those that open a dialog or leave it.
#pragma once

#include "base/kt_types.h"

#include <cstdint>

enum class PlayCommand : uint8_t {
    None,
    Place,          // the number into the cell (the same number again empties it; 0 erases)
    Mark,           // the number's mark in an empty cell switched (0 erases)
    Erase,          // the cell's digit and marks cleared
    ChooseNumber,   // the number panel's choice: 0 the eraser, 1-9
    TypeDigit,      // the number chosen and the selection pressed with it, as Enter does
    SwitchNoteMode, // a plain click marks instead of placing, or the other way round
    MoveSelection,  // the selection one cell on by the step, wrapping
    Deselect,       // no cell selected
    FillMarks,      // every empty cell's marks become its candidates
    ClearMarks,     // every mark goes
    Undo,           // the newest action put back
    Redo,           // the action undone last done again
    Reset,          // the player's digits and marks cleared (the screen asks first)
    BackToCorrect,  // actions undone until no wrong digit is left (the screen asks first)
    Pause,          // the pause dialog
    Hint,           // the hint over the board
    Exit,           // leave the play screen
};

struct Command {
    PlayCommand name = PlayCommand::None;
    KtPoint cell = KtPoint(-1, -1); // Place, Mark, Erase
    int number = 0;                 // Place, Mark, ChooseNumber
    KtPoint step;                   // MoveSelection: one of (+-1, 0), (0, +-1)
};

// The commands the play screen answers itself, with a dialog or by leaving
// (the play rules only hand them back): pause, reset, back to the last
// correct position, hint, exit and the undo, which the screen draws before.
constexpr bool answeredByScreen(PlayCommand name)
{
    return name == PlayCommand::Pause || name == PlayCommand::Reset || name == PlayCommand::Hint ||
           name == PlayCommand::Exit || name == PlayCommand::Undo || name == PlayCommand::BackToCorrect;
}
