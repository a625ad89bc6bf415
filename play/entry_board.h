// The entry board: a puzzle of the player's own typed in before it is
// played. It holds the givens typed so far on the zones of the kind chosen
// (the boxes, or the zones of a fresh board, or those of a pasted text),
// the selection and the chosen number as in play, the undo of entries, and
// the last check with its reason and the two clashing cells it marks. The
// commands its keys and presses ask for, and running them, are here too;
// free of the display, so it is tested without a window.
#pragma once

#include "base/kt_types.h"
#include "puzzle/puzzle_generator.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/puzzle_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class EntryAction : uint8_t {
    None,
    Place,         // the number into the cell as a given (the same number again empties it; 0 empties)
    ChooseNumber,  // the number panel's choice: 0 the eraser, 1-9
    MoveSelection, // the selection one cell on by the step, wrapping
    Deselect,      // no cell selected
    Undo,          // the newest entry taken back (a clearing, whole)
    Clear,         // every given emptied, in one entry
    Check,         // the givens checked as a puzzle
    Play,          // the checked puzzle played (the screen's owner answers)
    Paste,         // the clipboard's puzzle on the board (the screen's owner answers)
    Back,          // back to the menu (the screen's owner answers)
};

struct EntryCommand {
    EntryAction action = EntryAction::None;
    KtPoint cell = KtPoint(-1, -1); // Place
    int number = 0;                 // Place, ChooseNumber
    KtPoint step;                   // MoveSelection
};

// One cell's change, to be taken back: the cell, its given before and the
// selection before it. A joined change belongs to the entry of the one
// before it (a clearing is one entry of many changes).
struct EntryChange {
    int cell = 0;
    int32_t before = 0;
    KtPoint selectionBefore;
    bool joined = false;
};

struct EntryBoard {
    PuzzleKind kind = PuzzleKind::Classic;
    // Index cellIndex(x, y): 0 (open) or 1-9; zones 1-9.
    int32_t givens[cellCount] = {};
    int32_t zones[cellCount] = {};
    KtPoint selectedCell = KtPoint(-1, -1);
    int32_t selectedNumber = 1; // 0 the eraser, 1-9
    std::vector<EntryChange> history;
    // The check of the board as it stands: `checked` goes with every change.
    bool checked = false;
    ReadPuzzle check;
};

// A fresh, empty board of the kind: the boxes for Classic, otherwise the
// zones of a new puzzle of that kind made from the random source (zones
// only); no selection, the number 1, nothing to undo, nothing checked.
void startEntry(EntryBoard& board, PuzzleKind kind, RandomSource random);
// The givens and zones of a pasted text (a line, a grid or a code) on the
// board, its kind following the zones, the history cleared; false with the
// reason, leaving the board as it was, for a text holding no puzzle or
// zones that are not nine of nine cells. The givens are not checked.
bool pasteEntry(EntryBoard& board, std::string_view text, std::string& refusal);

// What a key asks for, with Ctrl held or not: a digit types the
// given into the selected cell (and chooses it; without a selection it only
// chooses), 0, Delete and Backspace empty the selected cell, the arrows move
// the selection, Ctrl+Z (and Z) undoes, Ctrl+V pastes, Enter checks (plays
// once the board is checked and accepted), Escape goes back.
EntryCommand entryCommandForKey(const EntryBoard& board, int code, bool ctrl);
// A press on cell (x, y): the chosen number into it, the same again empties.
EntryCommand entryCommandForPress(const EntryBoard& board, int x, int y);

// Runs the board's own commands (placing, choosing, moving, undoing,
// clearing, checking); Play, Paste and Back change nothing here. Answers whether the
// board changed its givens.
bool runEntryCommand(EntryBoard& board, const EntryCommand& command);

// Checks the givens as a pasted puzzle is checked, the same refusals with
// the same words; a board with too few givens to have one solution says
// so. The result stays in board.check until the next change.
void checkEntry(EntryBoard& board);
// Whether the last check accepted the board as it stands: it can be played.
bool entryPlayable(const EntryBoard& board);
// Whether the last check marks the cell as one of two clashing givens.
bool entryClashAt(const EntryBoard& board, int cell);
// The line the screen shows for the last check: the refusal, or what the
// accepted puzzle is; "" when the board is not checked as it stands.
std::string entryMessage(const EntryBoard& board);
