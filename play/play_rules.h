// The rules of play: what a press on the board, the number panel or the
// note-mode box and what a key do to a game, and the cues they give back
// (the sound to play, a completed digit, a solved board, a button's
// action). Free of the display, so they are tested without a window.
#pragma once

#include "play/game_model.h"
#include "play/hint.h"
#include "play/play_commands.h"

// The sound a press makes.
enum class PlaySound : uint8_t { None, Check, Number, Place, Test };

struct PlayCues {
    PlaySound sound = PlaySound::None;
    bool digitCompleted = false; // a digit got its ninth clash-free placement
    bool solved = false;         // the board is solved: the game ends
    PlayCommand command = PlayCommand::None; // a command for the play screen to answer
};

// A new puzzle on the board, of the kind, level and origin given: no
// selection, the number 1, note mode off, no history, no help used, the
// puzzle graded; the completions of the givens are cued. The clock is the
// caller's to start.
PlayCues startPlay(GameModel& state, Difficulty difficulty, PuzzleKind kind = PuzzleKind::Classic,
                   PuzzleOrigin origin = PuzzleOrigin::Generated);

// What a key asks for, with Shift, Ctrl and Alt held or not, in the game as
// it stands: see pressKey. None for a key that asks nothing.
Command commandForKey(const GameModel& state, int code, bool shift, bool ctrl = false, bool alt = false);
// What a press with the mouse button on cell (x, y) asks for: see
// pressCell; with Ctrl held the cell joins the selection or leaves it, and
// nothing is placed.
Command commandForPress(const GameModel& state, int x, int y, int button, bool ctrl = false);
// A drag with a button held, from the pressed cell onto another: the cell
// joins the selection. The first cell it reaches takes back what the press
// did (takeBackPress: the press changed a cell) and, unless keepSelection
// (the press was a Ctrl+click), starts the selection at the pressed cell,
// so that a drag only selects.
PlayCues dragOnto(GameModel& state, KtPoint pressed, KtPoint cell, bool takeBackPress, bool keepSelection);
// Runs the command on the game and gives its cues. The screen's own
// commands are handed back in cues.command and change nothing, but for
// Undo (the newest action put back, the board checked) and Reset (see
// resetEntries); Redo does the action undone last again and checks the
// board.
PlayCues runCommand(GameModel& state, const Command& command);

// A press with the mouse button on cell (x, y), which alone is selected
// then: a plain press does what the note mode says (places the number,
// writes its corner or centre mark, gives the cell its colour); the right
// button writes the corner mark in plain mode and places in the others.
// The same number again takes it away; the eraser clears the cell's digit
// and marks (in colour: its colour). A given cell changes nothing. With tidy marks on,
// a placed digit's marks leave the other cells of its row, column and zone,
// in the same undo step. The board is checked after every press.
PlayCues pressCell(GameModel& state, int x, int y, int button);
// The note-mode box: note mode goes on to the next (plain, corner, centre,
// colour, plain again).
PlayCues pressNoteBox(GameModel& state);
// The number panel's slot: 0 the eraser, 1-9 a digit.
PlayCues pressPanel(GameModel& state, int slot);
// Anywhere else on the screen: the selection goes.
PlayCues pressElsewhere(GameModel& state);
// A key, with Shift, Ctrl and Alt held or not: the digits choose the number
// (0 and Backspace the eraser; in colour mode they also colour the selected
// cells; with type to place on and a cell selected, a plain digit key also
// presses the selection with it, as Enter does); Shift+digit writes the
// digit's corner mark in every selected empty cell, Ctrl+digit its centre
// mark (when all have it, it goes from all; 0 clears that kind), Alt+digit
// gives every selected cell the colour (Alt+0 takes it away), each as one
// step; givens are left alone. T goes on to the next note mode, Space and P ask for the
// pause, B for the way back to the last correct position, Z (and Ctrl+Z) for the undo, Ctrl+Y and Ctrl+Shift+Z for the
// redo, Escape for the exit question, H for a hint. The
// arrows (the keypad's too) move the selection by one cell, wrapping within
// the row or column, and select the top-left cell when none is (with Shift
// the selection grows); Enter is a left press on the selected cell,
// Shift+Enter a right press, Delete a press with the eraser, and with
// several cells selected each acts on every one of them as one step
// (Enter places the number in the empty ones); C fills every empty cell's corner marks with its candidates,
// Shift+C clears every mark; with Ctrl no other key asks anything. The
// screen's commands (pause, undo, back, exit, hint) are handed back in
// cues.command, not run.
PlayCues pressKey(GameModel& state, int code, bool shift = false, bool ctrl = false, bool alt = false);
// Puts the newest step of the history back and checks the board.
PlayCues undoClick(GameModel& state);
// Clears the player's digits and marks; the board is not checked again.
PlayCues resetEntries(GameModel& state);
// Back to the last correct position: undoes action by action, through the
// history (so Redo goes forward again), until no digit on the board is
// other than the solution's, and checks the board when it moved. It is
// help, even when nothing was wrong: the game files no best time.
PlayCues backToLastCorrect(GameModel& state);

// The hint for the board as it stands; from the first one shown the game
// counts as hinted.
Hint takeHint(GameModel& state, PuzzleKind kind);

// The digit whose cells and marks the board shows highlighted: the chosen
// digit while the highlight option is on, 0 (none) for the eraser or with
// the option off.
int highlightedDigit(const GameModel& state);
