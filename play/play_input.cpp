// Input on the play screen: presses on the board, the note-mode box and the
// number panel and the keyboard shortcuts go through the play rules; the
// four buttons act on release. The rules' cues are answered here, and the
// game is kept after every change they made.
#include "display/display.h"
#include "app/sudoku.h"
#include "play/play_layout.h"
#include "play/play_rules.h"

void Sudoku::playMouseDown(int x, int y, int button)
{
    using namespace play;
    const int w = zoneSprites[0].width();
    const int h = zoneSprites[0].height();

    if (KtRect(boardLeft, boardTop, boardSize * w, boardSize * h).contains(x, y))
        applyPlayCues(pressCell(*this, cellAt(x - boardLeft, w), cellAt(y - boardTop, h), button));
    else if (checkSprite.rect().offset(noteBoxX, noteBoxY).contains(x, y))
        applyPlayCues(pressNoteBox(*this));
    else if (panelRect().contains(x, y))
        applyPlayCues(pressPanel(*this, panelSlotAt(y)));
    else
        applyPlayCues(pressElsewhere(*this));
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
    applyPlayCues(pressKey(*this, code, shiftHeld()));
}

void Sudoku::undo()
{
    applyPlayCues(undoClick(*this));
}

void Sudoku::applyPlayCues(const PlayCues& cues)
{
    KtSound* const sounds[] = {nullptr, &checkSound, &numberSound, &placeSound, &testSound};
    if (KtSound* sound = sounds[static_cast<int>(cues.sound)])
        sound->play();
    if (cues.digitCompleted)
        doneSound.play();
    // A solved game is given up by the end of the game, once its time is
    // safe.
    if (!cues.solved)
        keepGame();
    if (cues.command == PlayCommand::Pause)
        playMouseUp(pauseRect.x, pauseRect.y);
    else if (cues.command == PlayCommand::Undo)
        playMouseUp(undoRect.x, undoRect.y + 6);
    else if (cues.command == PlayCommand::Exit)
        playMouseUp(exitGameRect.x, exitGameRect.y);
    else if (cues.command == PlayCommand::Hint)
        showHint();
    if (cues.solved)
        finishGame();
}
