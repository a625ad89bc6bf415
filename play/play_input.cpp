// Input on the play screen: presses on the board, the note-mode box and the
// number panel, the keys and the four buttons (on release) issue commands;
// the play rules run those that change the game, the screen answers its
// own. The rules' cues are answered here, and the game is kept after every
// change they made.
#include "display/display.h"
#include "app/sudoku.h"
#include "play/play_layout.h"
#include "play/play_rules.h"

#include <utility>

void Sudoku::playMouseDown(int x, int y, int button)
{
    using namespace play;
    const int w = zoneSprites[0].width();
    const int h = zoneSprites[0].height();

    if (KtRect(boardLeft, boardTop, boardSize * w, boardSize * h).contains(x, y))
        issuePlayCommand(commandForPress(*this, cellAt(x - boardLeft, w), cellAt(y - boardTop, h), button));
    else if (checkSprite.rect().offset(noteBoxX, noteBoxY).contains(x, y))
        applyPlayCues(pressNoteBox(*this));
    else if (panelRect().contains(x, y))
        applyPlayCues(pressPanel(*this, panelSlotAt(y)));
    else
        applyPlayCues(pressElsewhere(*this));
}

// The four buttons issue their commands on release.
void Sudoku::playMouseUp(int x, int y)
{
    const std::pair<const KtRect*, PlayCommand> buttons[] = {
        {&exitGameRect, PlayCommand::Exit},
        {&pauseRect, PlayCommand::Pause},
        {&undoRect, PlayCommand::Undo},
        {&resetRect, PlayCommand::Reset},
    };
    for (const auto& button : buttons) {
        if (button.first->contains(x, y)) {
            Command command;
            command.name = button.second;
            issuePlayCommand(command);
            return;
        }
    }
}

void Sudoku::playKeyDown(int code)
{
    issuePlayCommand(commandForKey(*this, code, shiftHeld()));
}

// The screen's own commands are answered here (the screen drawn first, as
// the dialogs open over it); the others go through the play rules.
void Sudoku::issuePlayCommand(const Command& command)
{
    switch (command.name) {
    case PlayCommand::Exit:
        redraw();
        endLoop();
        break;
    case PlayCommand::Pause:
        redraw();
        pauseGame();
        break;
    case PlayCommand::Undo:
        redraw();
        undo();
        break;
    case PlayCommand::Reset:
        redraw();
        confirmReset();
        break;
    case PlayCommand::Hint:
        showHint();
        break;
    default:
        applyPlayCues(runCommand(*this, command));
        break;
    }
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
    if (cues.solved)
        finishGame();
}
