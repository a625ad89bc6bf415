// The history of a game: a list of changes, each one cell as it was before
// and after a click together with the selection, and a cursor that marks
// how far the player has stepped back. An action that changes several cells
// (a placement that tidies marks, filling or clearing every mark) is one
// change per cell, the later ones joined to the first, and is undone and
// redone whole.
#pragma once

#include "base/kt_types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What the player can change in a cell: its digit, its marks of both kinds
// and its colour.
struct CellEntry {
    int8_t value = 0;          // 0: empty
    bool marks[9] = {};        // corner marks, element d-1 for digit d
    bool centreMarks[9] = {};  // centre marks, element d-1 for digit d
    int8_t colour = 0;         // 0: none, else 1-9

    bool operator==(const CellEntry& other) const;
    bool operator!=(const CellEntry& other) const { return !(*this == other); }
};

struct Change {
    int32_t x = 0; // column of the cell
    int32_t y = 0; // row of the cell
    CellEntry before, after;
    KtPoint selectionBefore, selectionAfter;
    bool joined = false; // belongs to the action of the change before it

    bool operator==(const Change& other) const;
};

class GameHistory {
public:
    // Adds a change at the cursor: whatever had been stepped back over is
    // gone, as a new click starts a new line of play.
    void record(const Change& change);
    // The changes of the action just before the cursor, newest first, and
    // the cursor moved back over them; none at the start.
    std::vector<Change> stepBack();
    // The changes of the action just after the cursor, oldest first, and the
    // cursor moved on over them; none at the end.
    std::vector<Change> stepForward();
    void clear();
    // Forgets the action just before the cursor as if it had never been
    // made (nothing to redo of it); the caller has put its cells back.
    std::vector<Change> forgetNewest();

    bool canUndo() const { return cursor > 0; }
    bool canRedo() const { return cursor < changes.size(); }
    // The changes before the cursor, oldest first: what can be undone.
    std::size_t undoableCount() const { return cursor; }
    const Change& undoable(std::size_t i) const { return changes[i]; }
    const Change& newestUndoable() const { return changes[cursor - 1]; }
    // The changes after the cursor, in the order they are redone.
    std::size_t redoableCount() const { return changes.size() - cursor; }
    const Change& redoable(std::size_t i) const { return changes[cursor + i]; }
    // Adds a change after the others, where the cursor does not go: the
    // redo steps of a history read back, after the undo steps.
    void recordUndone(const Change& change) { changes.push_back(change); }

    bool operator==(const GameHistory& other) const;
    bool operator!=(const GameHistory& other) const { return !(*this == other); }

private:
    std::vector<Change> changes;
    std::size_t cursor = 0; // changes[0, cursor) are done, the rest undone
};
