// The history of a game: changes recorded at the cursor, and the cursor
// stepped back and forward over whole actions.
#include "play/game_history.h"

#include <cstring>

// Keeps one flat list of changes and a cursor: those before it are done, the rest can be redone.
// Stepping moves the cursor and hands back copies, which the caller applies to the board. An
// unjoined change starts an action, so a step back ends with one and a step forward ends before
// the next.
bool CellEntry::operator==(const CellEntry& other) const
{
    return value == other.value && colour == other.colour && std::memcmp(marks, other.marks, sizeof marks) == 0 &&
           std::memcmp(centreMarks, other.centreMarks, sizeof centreMarks) == 0;
}

bool Change::operator==(const Change& other) const
{
    return x == other.x && y == other.y && before == other.before && after == other.after &&
           selectionBefore.x == other.selectionBefore.x && selectionBefore.y == other.selectionBefore.y &&
           selectionAfter.x == other.selectionAfter.x && selectionAfter.y == other.selectionAfter.y &&
           joined == other.joined;
}

void GameHistory::record(const Change& change)
{
    // With five changes and the cursor at 3, the last two are dropped and the new one becomes the
    // fourth.
    changes.resize(cursor);
    changes.push_back(change);
    cursor = changes.size();
}

std::vector<Change> GameHistory::stepBack()
{
    std::vector<Change> action;
    while (cursor > 0) {
        action.push_back(changes[--cursor]);
        if (!action.back().joined)
            break;
    }
    return action;
}

std::vector<Change> GameHistory::stepForward()
{
    std::vector<Change> action;
    while (cursor < changes.size() && (action.empty() || changes[cursor].joined))
        action.push_back(changes[cursor++]);
    return action;
}

std::vector<Change> GameHistory::forgetNewest()
{
    std::vector<Change> action = stepBack();
    // The cursor now stands at the action's start, so the cut removes the action and any redo
    // steps behind it.
    changes.resize(cursor);
    return action;
}

void GameHistory::clear()
{
    changes.clear();
    cursor = 0;
}

bool GameHistory::operator==(const GameHistory& other) const
{
    return cursor == other.cursor && changes == other.changes;
}
