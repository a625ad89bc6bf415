// Input on the play screen: presses on the board, the note-mode box and the
// number panel; releases on the four buttons; the keyboard shortcuts.
#include "app/display.h"
#include "app/sudoku.h"
#include "play/play_layout.h"

#include <cstring>

namespace {

// Framework key codes the play screen answers.
constexpr int keyBackspace = 3;
constexpr int keySpace = 4;
constexpr int keyP = 27;
constexpr int keyT = 31;
constexpr int keyZ = 37;
constexpr int keyDigit0 = 38;
constexpr int keyDigit9 = 47;
constexpr int keyPad0 = 70;
constexpr int keyPad9 = 79;

constexpr int rightButton = 2;

} // namespace

void Sudoku::playMouseDown(int x, int y, int button)
{
    using namespace play;
    const int w = zoneSprites[0].width();
    const int h = zoneSprites[0].height();
    const bool marking = (button == rightButton) != noteMode;

    if (KtRect(boardLeft, boardTop, boardSize * w, boardSize * h).contains(x, y)) {
        const int cellX = cellAt(x - boardLeft, w);
        const int cellY = cellAt(y - boardTop, h);
        Cell& cell = puzzle.cell(cellX, cellY);
        if (!cell.given) {
            pushUndo(cellX, cellY);
            if (marking) {
                testSound.play();
                if (cell.value == 0 && selectedNumber >= 1 && selectedNumber <= 9)
                    cell.marks[selectedNumber - 1] = !cell.marks[selectedNumber - 1];
            } else {
                placeSound.play();
                cell.value = static_cast<int8_t>(cell.value == selectedNumber ? 0 : selectedNumber);
            }
            if (selectedNumber == 0) {
                cell.value = 0;
                std::memset(cell.marks, 0, sizeof cell.marks);
            }
            selectedCell.set(cellX, cellY);
            dropUnchangedUndo();
        }
        checkBoard();
    } else if (checkSprite.rect().offset(noteBoxX, noteBoxY).contains(x, y)) {
        noteMode = !noteMode;
        checkSound.play();
    } else if (panelRect().contains(x, y)) {
        selectedNumber = panelSlotAt(y);
        numberSound.play();
    } else {
        selectedCell.set(-1, -1);
    }
}

void Sudoku::playMouseUp(int x, int y)
{
    if (exitGameRect.contains(x, y)) {
        redraw();
        endLoop();
    } else if (pauseRect.contains(x, y)) {
        // The pause dialog comes with the in-game dialogs; until then the
        // pause button does nothing.
    } else if (undoRect.contains(x, y)) {
        redraw();
        undo();
    } else if (resetRect.contains(x, y)) {
        // The reset confirmation comes with the in-game dialogs; until then
        // the reset button does nothing.
    }
}

void Sudoku::playKeyDown(int code)
{
    if (code == keyBackspace || code == keyDigit0 || code == keyPad0)
        selectedNumber = 0;
    else if (code > keyDigit0 && code <= keyDigit9)
        selectedNumber = code - keyDigit0;
    else if (code > keyPad0 && code <= keyPad9)
        selectedNumber = code - keyPad0;
    else if (code == keySpace || code == keyP)
        playMouseUp(pauseRect.x, pauseRect.y);
    else if (code == keyZ)
        playMouseUp(undoRect.x, undoRect.y + 6);
    else if (code == keyT)
        noteMode = !noteMode;
}
