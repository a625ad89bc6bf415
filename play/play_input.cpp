// Input on the play screen: presses on the board, the note-mode box and the
// number panel; releases on the four buttons; the keyboard shortcuts.
#include "display/display.h"
#include "app/sudoku.h"
#include "play/play_layout.h"

#include <cstring>

void Sudoku::playMouseDown(int x, int y, int button)
{
    using namespace play;
    const int w = zoneSprites[0].width();
    const int h = zoneSprites[0].height();
    const bool marking = (button == MouseRight) != noteMode;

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
        redraw();
        pauseGame();
    } else if (undoRect.contains(x, y)) {
        redraw();
        undo();
    } else if (resetRect.contains(x, y)) {
        redraw();
        confirmReset();
    }
}

void Sudoku::playKeyDown(int code)
{
    if (code == KeyBackspace || code == Key0 || code == KeyPad0)
        selectedNumber = 0;
    else if (code > Key0 && code <= Key9)
        selectedNumber = code - Key0;
    else if (code > KeyPad0 && code <= KeyPad9)
        selectedNumber = code - KeyPad0;
    else if (code == KeySpace || code == KeyP)
        playMouseUp(pauseRect.x, pauseRect.y);
    else if (code == KeyZ)
        playMouseUp(undoRect.x, undoRect.y + 6);
    else if (code == KeyT)
        noteMode = !noteMode;
}
