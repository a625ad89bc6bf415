// The rules of play: what a press on the board, the number panel or the
// note-mode box and what a key do to a game, and the cues they give back
// (the sound to play, a completed digit, a solved board, a button's
// action). Free of the display, so they are tested without a window.
#pragma once

#include "play/play_state.h"

// The sound a press makes.
enum class PlaySound : uint8_t { None, Check, Number, Place, Test };

// What a key asks of the play screen's buttons.
enum class PlayCommand : uint8_t { None, Pause, Undo, Exit };

struct PlayCues {
    PlaySound sound = PlaySound::None;
    bool digitCompleted = false; // a digit got its ninth clash-free placement
    bool solved = false;         // the board is solved: the game ends
    PlayCommand command = PlayCommand::None;
};

// A new puzzle on the board: no selection, the number 1, note mode off, no
// history; the completions of the givens are cued.
PlayCues startPlay(PlayState& state, Difficulty difficulty);

// A press with the mouse button on cell (x, y): the right button marks
// where a plain press places (and the other way round in note mode); the
// eraser clears the cell. A given cell changes nothing. The board is checked
// after every press.
PlayCues pressCell(PlayState& state, int x, int y, int button);
// The note-mode box: note mode switches.
PlayCues pressNoteBox(PlayState& state);
// The number panel's slot: 0 the eraser, 1-9 a digit.
PlayCues pressPanel(PlayState& state, int slot);
// Anywhere else on the screen: the selection goes.
PlayCues pressElsewhere(PlayState& state);
// A key: the digits choose the number (0 and Backspace the eraser), T
// switches note mode, Space and P ask for the pause, Z for the undo, Escape
// for the exit question.
PlayCues pressKey(PlayState& state, int code);
// Puts the newest step of the history back and checks the board.
PlayCues undoClick(PlayState& state);
// Clears the player's digits and marks; the board is not checked again.
PlayCues resetEntries(PlayState& state);

// Whether digit d (1-9) stands nine times on the board without a clash.
bool digitComplete(const PuzzleModel& puzzle, int d);
