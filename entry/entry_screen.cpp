// The entry board's screen: opening a board, the commands of its presses,
// buttons and keys, and running the board's own with their sounds.
#include "entry/entry_screen.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "layout/screen_layout.h"

#include <utility>

EntryScreen::EntryScreen(ScreenKit& shared, PlayScreen& playScreen) : kit(shared), play(playScreen)
{
}

void EntryScreen::open(PuzzleKind kind)
{
    // The focus goes even when the board is kept, so each visit starts with nothing focused.
    focus.clear();
    // Returning to the same kind keeps the givens typed so far; another kind, or a forget() in
    // between, lets startEntry run on the board.
    if (opened && board.kind == kind)
        return;
    startEntry(board, kind, randomBelow);
    opened = true;
}

void EntryScreen::forget()
{
    // Only the flag drops; the board keeps its contents until the next open().
    opened = false;
}

KtPoint EntryScreen::boardCell() const
{
    // Drawing and hit testing both take the cell size from this picture, so a press lands on the
    // cell that is seen.
    return KtPoint(play.zoneSprites[0].width(), play.zoneSprites[0].height());
}

KtRect EntryScreen::boardRect() const
{
    const KtPoint cell = boardCell();
    return KtRect(layout::boardOrigin.x, layout::boardOrigin.y, boardSize * cell.x, boardSize * cell.y);
}

EntryCommand EntryScreen::commandAtPress(int x, int y) const
{
    EntryCommand command;
    const KtPoint cell = boardCell();
    if (boardRect().contains(x, y)) {
        // cellAt gives a boundary pixel to the cell before it: with cells 50 wide, offset 50 is
        // column 0 and 51 is column 1.
        return entryCommandForPress(board, layout::cellAt(x - layout::boardOrigin.x, cell.x),
                                    layout::cellAt(y - layout::boardOrigin.y, cell.y));
    }
    if (layout::panelRect.contains(x, y)) {
        command.action = EntryAction::ChooseNumber;
        command.number = layout::panelSlotAt(y);
    } else if (!checkRect.contains(x, y) && !playRect.contains(x, y) && !clearRect.contains(x, y) &&
               !backRect.contains(x, y)) {
        command.action = EntryAction::Deselect;
    }
    return command;
}

EntryCommand EntryScreen::commandAtRelease(int x, int y) const
{
    const std::pair<const KtRect*, EntryAction> buttons[] = {
        {&checkRect, EntryAction::Check},
        {entryPlayable(board) ? &playRect : nullptr, EntryAction::Play},
        {&clearRect, EntryAction::Clear},
        {&backRect, EntryAction::Back},
    };
    EntryCommand command;
    for (const auto& button : buttons)
        if (button.first && button.first->contains(x, y))
            command.action = button.second;
    return command;
}

std::vector<EntryScreen::Control> EntryScreen::controls() const
{
    enum Group { Board, Buttons };
    // The order is relied on: commandForKey takes index 0 for the board and looks up the action by
    // the focused index. Play is listed even while it is greyed.
    return {
        {{boardRect(), Board, FocusAxis::Across, false}, EntryAction::None},
        {{checkRect, Buttons, FocusAxis::Down, false}, EntryAction::Check},
        {{playRect, Buttons, FocusAxis::Down, false}, EntryAction::Play},
        {{clearRect, Buttons, FocusAxis::Down, false}, EntryAction::Clear},
        {{backRect, Buttons, FocusAxis::Down, false}, EntryAction::Back},
    };
}

namespace {

// The keys the focus takes while it is on a button.
bool movesOrActs(int code)
{
    switch (code) {
    case KeyLeft:
    case KeyRight:
    case KeyUp:
    case KeyDown:
    case KeyPadLeft:
    case KeyPadRight:
    case KeyPadUp:
    case KeyPadDown:
    case KeySpace:
    case KeyEnter:
    case KeyPadEnter:
        return true;
    default:
        return false;
    }
}

} // namespace

EntryCommand EntryScreen::commandForKey(int code)
{
    EntryCommand command;
    if (code == KeyEscape) {
        command.action = EntryAction::Back;
        return command;
    }
    const bool onButton = focus.focused() > 0;
    // Tab always reaches the focus. Other keys do so only on a button and without Ctrl, so a digit
    // typed there still goes to the board.
    if (code != KeyTab && !(onButton && movesOrActs(code) && !ctrlHeld()))
        return entryCommandForKey(board, code, ctrlHeld());
    const std::vector<Control> list = controls();
    std::vector<FocusControl> places;
    for (const Control& control : list)
        places.push_back(control.focus);
    // The places must be set before keyDown moves among them; they follow the order of list, so
    // focused() indexes both.
    focus.setControls(std::move(places));
    if (focus.keyDown(code, shiftHeld()) == FocusStep::Act) {
        command.action = list[focus.focused()].action;
        // The focus can rest on a greyed Play, so its action is dropped here, matching
        // commandAtRelease.
        if (command.action == EntryAction::Play && !entryPlayable(board))
            command.action = EntryAction::None;
    }
    return command;
}

void EntryScreen::run(const EntryCommand& command)
{
    // The command runs first because its result picks the sound: a change outranks the sounds for
    // choosing a number or checking.
    const bool changed = runEntryCommand(board, command);
    if (changed)
        play.placeSound.play();
    else if (command.action == EntryAction::ChooseNumber)
        play.numberSound.play();
    else if (command.action == EntryAction::Check)
        kit.checkSound.play();
}
