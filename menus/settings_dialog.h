// The settings dialog of the main menu: display (full screen or window) and
// sound (on or off), each taking effect the moment its row is pressed and
// kept in the profile; the play options (highlight digit, tidy marks, type
// to place, show the cell's houses), each switched by its row, and the digit
// check (clashes, the solution, off), chosen by its rows, all stored at once; a clear button that resets every best time after a
// yes/no question, one that empties the record of games (and stores the
// empty record) after its own, and done. A modal layer over the menu that swallows all
// other input; it never saves the profile itself.
#pragma once

#include "base/kt_events.h"
#include "media/kt_sprite.h"
#include "base/kt_types.h"
#include "widgets/key_focus.h"

#include <vector>

struct GameOptions;
struct GameStatistics;
struct LevelRecord;
struct PlayerProfile;
struct ScreenKit;

class SettingsDialog : public KtEvents {
public:
    SettingsDialog() = default;

    // Loads the pictures and runs the dialog's loop over the profile, the
    // play options and the record of games, with the check box of the
    // screens; returns when done ends it, or when the window's close does.
    void open(ScreenKit& kit, PlayerProfile& profile, LevelRecord& laterLevels, GameOptions& options,
              GameStatistics& statistics);

    void onDraw() override;
    // Tab, Shift+Tab and the arrows move the focus over the option rows,
    // the two clear buttons and done; Space or Enter acts on the focused one as a press
    // would. Escape, and Enter with nothing focused, click done.
    void onKeyDown(int code) override;
    // The option rows act on the press.
    void onMouseDown(int x, int y, int button) override;
    void onMouseMove(int x, int y) override;
    // The clear buttons and done act on a release over the button the press
    // began on.
    void onMouseUp(int x, int y, int button) override;

    KtPoint pointer;
    KtPoint pressPos;
    bool held = false;
    bool closing = false; // done was clicked; the dialog ends at its next draw
    KtSprite background, picture;
    KtSprite clearImages[3]; // normal, pressed, highlighted
    KtSprite clearStatisticsImages[3];
    KtSprite doneImages[3];
    KtRect clearRect, clearStatisticsRect, doneRect;
    // What the dialog shows and changes: null until it is opened.
    ScreenKit* kit = nullptr;
    PlayerProfile* profile = nullptr;
    LevelRecord* laterLevels = nullptr;
    GameOptions* options = nullptr;
    GameStatistics* statistics = nullptr;
    KeyFocus focus;

private:
    void drawButton(const KtSprite (&images)[3], const KtRect& rect) const;
    void chooseRow(int row);
    void askClear();
    void askClearStatistics();
    void clickDone();
    // The controls in the focus's order: the play rows (the digit check's
    // among them), the display rows,
    // the sound rows, the clear buttons and done.
    std::vector<FocusControl> controls() const;

    int loopLevel = 0; // the depth of the dialog's own loop while it runs
};
