// The entry board: a fresh or pasted board, the commands of its keys and
// presses, the entries and their undo, and the check with its line.
#include "play/entry_board.h"

#include "base/kt_events.h"
#include "play/arrow_keys.h"
#include "play/technique_words.h"
#include "puzzle/zone_kind.h"

#include <algorithm>
#include <cstring>

namespace {

// Every Classic puzzle with fewer givens has several solutions.
constexpr int fewestClassicGivens = 17;
// With two digits given nowhere, the two can swap in any solution.
constexpr int fewestGivenDigits = boardSize - 1;

// Turns keys and presses into commands and runs them on a board whose givens are edited through an
// undo list. Making a command reads the board without changing it; runEntryCommand does the work.
// Placing, undoing and clearing reset `checked` when they change a given, and the Enter key, the
// clash marks and the message line read it, so the result of checkEntry stops counting with the
// next change. startEntry and pasteEntry replace the board as a whole, history included.
EntryCommand entryCommand(EntryAction action, KtPoint cell = KtPoint(-1, -1), int number = 0)
{
    EntryCommand made;
    made.action = action;
    made.cell = cell;
    made.number = number;
    return made;
}

bool hasSelection(const EntryBoard& board)
{
    return board.selectedCell.x >= 0 && board.selectedCell.y >= 0;
}

bool onBoard(KtPoint cell)
{
    return cell.x >= 0 && cell.x < boardSize && cell.y >= 0 && cell.y < boardSize;
}

// The digit a key types: 1-9 for the digits (the keypad's too), 0 for the
// keys that empty a cell, -1 for any other key.
int typedDigit(int code)
{
    if (code > Key0 && code <= Key9)
        return code - Key0;
    if (code > KeyPad0 && code <= KeyPad9)
        return code - KeyPad0;
    if (code == Key0 || code == KeyPad0 || code == KeyDelete || code == KeyPadDelete || code == KeyBackspace)
        return 0;
    return -1;
}

// A digit key with a cell selected types into it (choosing the digit as
// well); without one it only chooses the digit.
EntryCommand typedCommand(const EntryBoard& board, int digit)
{
    if (!hasSelection(board))
        return entryCommand(EntryAction::ChooseNumber, KtPoint(-1, -1), digit);
    return entryCommand(EntryAction::Place, board.selectedCell, digit);
}

void placeGiven(EntryBoard& board, KtPoint at, int number)
{
    const int i = cellIndex(at.x, at.y);
    // The number a cell already holds turns into 0: 5 on a 5 empties it, 7 on a 5 replaces it, and
    // 0 on an empty cell stays 0.
    const int32_t after = board.givens[i] == number ? 0 : number;
    // Taken before the selection moves, so that undo returns to the cell selected earlier.
    const KtPoint selectionBefore = board.selectedCell;
    board.selectedCell = at;
    // The selection has moved even when the given stays the same; such a move is not recorded and
    // leaves the last check standing.
    if (after == board.givens[i])
        return;
    board.history.push_back({i, board.givens[i], selectionBefore});
    board.givens[i] = after;
    board.checked = false;
}

// Pops changes up to and including the first unjoined one, which began the entry. Clearing three
// givens pushes joined as false, true, true; undo meets them as true, true, false and stops there,
// so earlier entries stay.
bool undoEntry(EntryBoard& board)
{
    if (board.history.empty())
        return false;
    bool joined = true;
    while (joined && !board.history.empty()) {
        const EntryChange change = board.history.back();
        board.history.pop_back();
        board.givens[change.cell] = change.before;
        board.selectedCell = change.selectionBefore;
        joined = change.joined;
    }
    board.checked = false;
    return true;
}

// Every given emptied, as one entry; false when there was none.
bool clearGivens(EntryBoard& board)
{
    bool first = true;
    for (int i = 0; i < cellCount; ++i) {
        if (board.givens[i] == 0)
            continue;
        // The first change goes in unjoined and marks where the clearing begins. Empty cells are
        // passed over, so `first` is still true at the end when there was nothing to clear.
        board.history.push_back({i, board.givens[i], board.selectedCell, !first});
        board.givens[i] = 0;
        first = false;
    }
    if (!first)
        board.checked = false;
    return !first;
}

// Adding boardSize before the remainder keeps it from going negative: from column 0 a step of -1
// gives (0 - 1 + 9) % 9 = 8. Without a selection the step is ignored and cell (0, 0) is selected.
void moveSelection(EntryBoard& board, KtPoint step)
{
    KtPoint& cell = board.selectedCell;
    if (!hasSelection(board))
        cell.set(0, 0);
    else
        cell.set((cell.x + step.x + boardSize) % boardSize, (cell.y + step.y + boardSize) % boardSize);
}

// Why a board the solver finds several solutions for has too few givens to
// have one, or "" when the count alone does not tell.
std::string tooFewGivens(const EntryBoard& board)
{
    const int count = static_cast<int>(cellCount - std::count(board.givens, board.givens + cellCount, 0));
    bool given[boardSize + 1] = {};
    // Values outside 0-9 share slot 0 with the empty cells, which keeps the index in bounds; the
    // count below starts at slot 1 and leaves them out.
    for (const int32_t d : board.givens)
        given[d >= 0 && d <= boardSize ? d : 0] = true;
    const int digits = static_cast<int>(std::count(given + 1, given + boardSize + 1, true));
    if (digits < fewestGivenDigits)
        return "too few givens: at least eight of the nine digits must be given (" + std::to_string(digits)
               + " are)";
    // The limit of 17 holds for the ordinary boxes, so other kinds are judged by their digits
    // alone. A Classic board of sixteen givens showing eight digits passes the test above and is
    // caught here.
    if (board.kind == PuzzleKind::Classic && count < fewestClassicGivens)
        return "too few givens: a Classic puzzle needs at least " + std::to_string(fewestClassicGivens) + " (it has "
               + std::to_string(count) + ")";
    return "";
}

} // namespace

void startEntry(EntryBoard& board, PuzzleKind kind, RandomSource random)
{
    board = EntryBoard();
    board.kind = kind;
    if (kind == PuzzleKind::Classic) {
        numberBoxes(board.zones);
        return;
    }
    // Chaos zones are scattered over a solution: they need it made first.
    PuzzleModel scratch;
    // The generator works on `scratch`, so the zones are copied out after its last step; the
    // solution made for Chaos does not reach the board.
    PuzzleGenerator generator(scratch, kind, Difficulty::Easy, random);
    generator.makeZones();
    if (kind == PuzzleKind::Chaos)
        generator.makeSolution();
    std::memcpy(board.zones, scratch.zones, sizeof board.zones);
}

bool pasteEntry(EntryBoard& board, std::string_view text, std::string& refusal)
{
    // The text is read into local arrays, so both refusals return before the board is touched.
    int32_t givens[cellCount], zones[cellCount];
    if (!readPuzzleLayout(text, givens, zones, refusal))
        return false;
    refusal = zoneSizeRefusal(zones);
    if (!refusal.empty())
        return false;
    // Saved because the reset below puts the selection and the chosen number back to their
    // defaults, along with the history and the last check.
    const KtPoint selection = board.selectedCell;
    const int32_t number = board.selectedNumber;
    board = EntryBoard();
    board.kind = kindOfZones(zones);
    // A Classic text gets the box numbering of a fresh Classic board, whatever numbers its zones
    // came with.
    if (board.kind == PuzzleKind::Classic)
        numberBoxes(zones);
    std::memcpy(board.givens, givens, sizeof board.givens);
    std::memcpy(board.zones, zones, sizeof board.zones);
    board.selectedCell = selection;
    board.selectedNumber = number;
    return true;
}

EntryCommand entryCommandForKey(const EntryBoard& board, int code, bool ctrl)
{
    // With Ctrl held the keys further down are not reached, so Ctrl with a digit types nothing.
    if (ctrl) {
        if (code == KeyZ)
            return entryCommand(EntryAction::Undo);
        if (code == KeyA + ('V' - 'A'))
            return entryCommand(EntryAction::Paste);
        return EntryCommand();
    }
    EntryCommand made;
    if (arrowStep(code, made.step)) {
        made.action = EntryAction::MoveSelection;
        return made;
    }
    const int digit = typedDigit(code);
    if (digit >= 0)
        return typedCommand(board, digit);
    if (code == KeyZ)
        return entryCommand(EntryAction::Undo);
    // Enter pressed twice on a good board first checks and then plays; a given changed in between
    // makes the second press check again.
    if (code == KeyEnter || code == KeyPadEnter)
        return entryCommand(entryPlayable(board) ? EntryAction::Play : EntryAction::Check);
    if (code == KeyEscape)
        return entryCommand(EntryAction::Back);
    return EntryCommand();
}

EntryCommand entryCommandForPress(const EntryBoard& board, int x, int y)
{
    return entryCommand(EntryAction::Place, KtPoint(x, y), board.selectedNumber);
}

bool runEntryCommand(EntryBoard& board, const EntryCommand& command)
{
    switch (command.action) {
    case EntryAction::Place:
        if (!onBoard(command.cell) || command.number < 0 || command.number > boardSize)
            return false;
        // Emptying a cell with 0 leaves the chosen number as it was, so the next press on a cell
        // still places it.
        if (command.number != 0)
            board.selectedNumber = command.number;
        {
            // placeGiven returns nothing; a longer history is the sign that it changed a given.
            const std::size_t before = board.history.size();
            placeGiven(board, command.cell, command.number);
            return board.history.size() != before;
        }
    case EntryAction::ChooseNumber:
        if (command.number >= 0 && command.number <= boardSize)
            board.selectedNumber = command.number;
        return false;
    case EntryAction::MoveSelection:
        moveSelection(board, command.step);
        return false;
    case EntryAction::Deselect:
        board.selectedCell.set(-1, -1);
        return false;
    case EntryAction::Undo:
        return undoEntry(board);
    case EntryAction::Clear:
        return clearGivens(board);
    case EntryAction::Check:
        checkEntry(board);
        return false;
    case EntryAction::Play:
    case EntryAction::Paste:
    case EntryAction::Back:
    case EntryAction::None:
        return false;
    }
    return false;
}

void checkEntry(EntryBoard& board)
{
    board.check = checkPuzzle(board.givens, board.zones);
    board.checked = true;
    // A refusal that marks clashing cells keeps its own reason, even when the givens are too few
    // as well.
    if (board.check.accepted || board.check.clashCells[0] >= 0)
        return;
    const std::string tooFew = tooFewGivens(board);
    // Too few givens explain several solutions; a refusal for another reason keeps the checker's
    // words.
    if (!tooFew.empty() && board.check.severalSolutions)
        board.check.refusal = tooFew;
}

bool entryPlayable(const EntryBoard& board)
{
    return board.checked && board.check.accepted;
}

bool entryClashAt(const EntryBoard& board, int cell)
{
    return board.checked && !board.check.accepted &&
           (board.check.clashCells[0] == cell || board.check.clashCells[1] == cell);
}

std::string entryMessage(const EntryBoard& board)
{
    if (!board.checked)
        return "";
    if (!board.check.accepted)
        return "Not yet a puzzle: " + board.check.refusal + ".";
    return std::string("One solution: ") + puzzleKindName(board.check.kind) + " ("
           + difficultyName(board.check.difficulty) + "). " + gradeLine(board.check.grade) + ". Press Play.";
}
