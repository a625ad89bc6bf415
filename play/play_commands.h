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
    Mark,           // the number's mark (corner or centre) in an empty cell switched (0 erases)
    Colour,         // the cell takes the number's colour (the same colour again, or 0, takes it away)
    Erase,          // the cell's digit and marks cleared
    PlaceInSelected, // the number into every selected empty cell
    MarkSelected,   // the number's mark (corner or centre) in every selected empty cell: added, or
                    // taken from all when all have it; 0 takes that kind of mark from them
    ColourSelected, // every selected cell takes the number's colour, or loses it when all have
                    // it; 0 takes the colours away
    EraseSelected,  // every selected cell's digit and marks cleared
    SwitchSelected, // the cell joins the selection or leaves it (Ctrl+click)
    ExtendSelection, // the cell joins the selection and the keys move on from it (a drag)
    ChooseNumber,   // the number panel's choice: 0 the eraser, 1-9
    TypeDigit,      // the number chosen and the selection pressed with it, as Enter does
    SwitchNoteMode, // on to the next of what a plain click does: place, corner mark, centre mark, colour
    MoveSelection,  // the selection one cell on by the step, wrapping (extend: the cells so far stay)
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
    KtPoint cell = KtPoint(-1, -1); // Place, Mark, Colour, Erase, SwitchSelected, ExtendSelection
    int number = 0;                 // Place, Mark, Colour, ChooseNumber and the ...Selected ones
    KtPoint step;                   // MoveSelection: one of (+-1, 0), (0, +-1)
    bool centre = false;            // Mark, MarkSelected: a centre mark rather than a corner mark
    bool extend = false;            // MoveSelection: the selection grows
};

// The commands the play screen answers itself, with a dialog or by leaving
// (the play rules only hand them back): pause, reset, back to the last
// correct position, hint, exit and the undo, which the screen draws before.
constexpr bool answeredByScreen(PlayCommand name)
{
    return name == PlayCommand::Pause || name == PlayCommand::Reset || name == PlayCommand::Hint ||
           name == PlayCommand::Exit || name == PlayCommand::Undo || name == PlayCommand::BackToCorrect;
}
