// Input on the play screen: presses on the board (Ctrl+click and a drag
// select several cells), the note-mode box and the
// number panel, the keys and the five buttons (on release) issue commands;
// the play rules run those that change the game, the screen answers its
// own; Ctrl+C copies the puzzle. The rules' cues are answered here, and the
// game is kept after every change they made.
#include "base/kt_events.h"
#include "display/display.h"
#include "play/play_screen.h"
#include "play/play_layout.h"
#include "play/play_rules.h"
#include "play/puzzle_transfer.h"
#include "platform/platform.h"

#include <utility>

void PlayScreen::mouseDown(int x, int y, int button)
{
    using namespace play;
    const int w = zoneSprites[0].width();
    const int h = zoneSprites[0].height();

    dragging = false;
    if (KtRect(boardLeft, boardTop, boardSize * w, boardSize * h).contains(x, y)) {
        const KtPoint cell(cellAt(x - boardLeft, w), cellAt(y - boardTop, h));
        const std::size_t steps = game.history.undoableCount();
        const unsigned layers = layerStackChanges();
        const Command command = commandForPress(game, cell.x, cell.y, button, ctrlHeld());
        issue(command);
        // A press that ended the game (a dialog came and went) starts no drag.
        dragging = state == StatePlaying && layerStackChanges() == layers;
        dragCell = pressedCell = cell;
        pressChangedCell = game.history.undoableCount() > steps;
        pressKeptSelection = command.name == PlayCommand::SwitchSelected;
    } else if (kit.checkSprite.rect().offset(noteBoxX, noteBoxY).contains(x, y))
        applyPlayCues(pressNoteBox(game));
    else if (panelRect().contains(x, y))
        applyPlayCues(pressPanel(game, panelSlotAt(y)));
    else
        applyPlayCues(pressElsewhere(game));
}

// A drag from a cell with the button held selects the cells it passes.
void PlayScreen::mouseMove(int x, int y)
{
    using namespace play;
    const int w = zoneSprites[0].width();
    const int h = zoneSprites[0].height();
    if (!dragging || !KtRect(boardLeft, boardTop, boardSize * w, boardSize * h).contains(x, y))
        return;
    const KtPoint cell(cellAt(x - boardLeft, w), cellAt(y - boardTop, h));
    if (cell.x == dragCell.x && cell.y == dragCell.y)
        return;
    dragCell = cell;
    applyPlayCues(dragOnto(game, pressedCell, cell, pressChangedCell, pressKeptSelection));
    pressChangedCell = false;
    pressKeptSelection = true;
}

// The five buttons issue their commands on release.
void PlayScreen::mouseUp(int x, int y)
{
    dragging = false;
    const std::pair<const KtRect*, PlayCommand> buttons[] = {
        {&exitGameRect, PlayCommand::Exit},
        {&pauseRect, PlayCommand::Pause},
        {&undoRect, PlayCommand::Undo},
        {&redoRect, PlayCommand::Redo},
        {&resetRect, PlayCommand::Reset},
    };
    for (const auto& button : buttons) {
        if (button.first->contains(x, y)) {
            Command command;
            command.name = button.second;
            issue(command);
            return;
        }
    }
}

void PlayScreen::keyDown(int code)
{
    if (ctrlHeld()) {
        controlKeyDown(code);
        return;
    }
    issue(commandForKey(game, code, shiftHeld(), false, altHeld()));
}

void PlayScreen::controlKeyDown(int code)
{
    if (code == KeyC)
        platformSetClipboardText(puzzleCopyText(game).c_str());
    else
        issue(commandForKey(game, code, shiftHeld(), true));
}

// The screen's own commands are answered here (the screen drawn first, as
// the dialogs open over it); the others go through the play rules.
void PlayScreen::issue(const Command& command)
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
    case PlayCommand::BackToCorrect:
        redraw();
        confirmBackToCorrect();
        break;
    case PlayCommand::Hint:
        showHint();
        break;
    default:
        applyPlayCues(runCommand(game, command));
        break;
    }
}

void PlayScreen::undo()
{
    applyPlayCues(undoClick(game));
}

void PlayScreen::applyPlayCues(const PlayCues& cues)
{
    KtSound* const sounds[] = {nullptr, &kit.checkSound, &numberSound, &placeSound, &testSound};
    if (KtSound* sound = sounds[static_cast<int>(cues.sound)])
        sound->play();
    if (cues.digitCompleted)
        doneSound.play();
    // A solved game is given up by the end of the game, once its time is
    // safe.
    if (!cues.solved)
        keepGame();
    if (cues.solved)
        owner.finishGame();
}
