// Input on the play screen: presses on the board, the note-mode box and the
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

    if (KtRect(boardLeft, boardTop, boardSize * w, boardSize * h).contains(x, y))
        issue(commandForPress(game, cellAt(x - boardLeft, w), cellAt(y - boardTop, h), button));
    else if (kit.checkSprite.rect().offset(noteBoxX, noteBoxY).contains(x, y))
        applyPlayCues(pressNoteBox(game));
    else if (panelRect().contains(x, y))
        applyPlayCues(pressPanel(game, panelSlotAt(y)));
    else
        applyPlayCues(pressElsewhere(game));
}

// The five buttons issue their commands on release.
void PlayScreen::mouseUp(int x, int y)
{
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
    issue(commandForKey(game, code, shiftHeld()));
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
