// The entry board's screen, where a puzzle of the player's own is typed in
// before it is played: the board of the kind chosen with the givens typed
// so far (the two clashing givens of a refused check marked), the number
// panel, the check's line and the Check, Play, Clear and Back buttons. It
// is handed what the screens share and the play screen, whose board
// pictures, fonts and sounds it draws and sounds with; its presses, buttons
// and keys name commands, which the application runs.
#pragma once

#include "base/kt_types.h"
#include "media/kt_sprite.h"
#include "play/entry_board.h"
#include "play/play_screen.h"
#include "widgets/key_focus.h"
#include "widgets/screen_kit.h"

#include <vector>

class EntryScreen {
public:
    EntryScreen(ScreenKit& kit, PlayScreen& play);

    // The board to type on for the kind: the one left at the last visit
    // when it is of that kind, otherwise a fresh one (see startEntry).
    void open(PuzzleKind kind);
    // After a puzzle of the board was played: the next visit starts afresh.
    void forget();

    void draw() const;
    // A press on a cell places the chosen number, on the number panel
    // chooses one, anywhere else but the buttons drops the selection.
    EntryCommand commandAtPress(int x, int y) const;
    // The button a release is over: Check, Play (once the board is checked
    // and accepted), Clear or Back.
    EntryCommand commandAtRelease(int x, int y) const;
    // Tab and Shift+Tab move the focus over the board and the four buttons,
    // Up and Down among the buttons, Space or Enter act on the focused
    // button; with the board focused, or nothing, the keys are the board's
    // (see entryCommandForKey). Escape is Back everywhere.
    EntryCommand commandForKey(int code);
    // Runs the board's own commands, with the play screen's sounds.
    void run(const EntryCommand& command);

    // The controls the focus moves over, in reading order: the board, then
    // Check, Play, Clear and Back, each with the command it issues.
    struct Control {
        FocusControl focus;
        EntryAction action;
    };
    std::vector<Control> controls() const;

    EntryBoard board;
    bool opened = false; // a board was made: open keeps it for its kind
    KtSprite background;
    KtSprite checkButton[3], playButton[4], clearButton[3], backButton[3];
    KtRect checkRect, playRect, clearRect, backRect;
    KeyFocus focus;

private:
    KtPoint boardCell() const;
    KtRect boardRect() const;
    void drawZones() const;
    void drawGivens() const;
    void drawPanel() const;
    void drawTexts() const;
    void drawButtons() const;

    ScreenKit& kit;
    PlayScreen& play;
};
