// Sudoku: the application object and the bottom event layer. Its
// constructor is the life of the program (window, splash, main loop); it
// owns the profile, the game model, what the screens share and the screens
// themselves (the menu and the play screen, each handed the state it
// needs), routes input and drawing to the screen of the current state, and
// runs the flows that go from one screen to another: a new game from the
// menu, the end of a solved game, the exit question.
#pragma once

#include "base/kt_events.h"
#include "base/kt_types.h"
#include "media/kt_sound.h"
#include "media/kt_sprite.h"
#include "menus/menu_commands.h"
#include "entry/entry_screen.h"
#include "menus/menu_screen.h"
#include "play/game_model.h"
#include "play/play_screen.h"
#include "profile/level_record.h"
#include "profile/player_profile.h"
#include "stats/statistics_store.h"
#include "widgets/screen_kit.h"

#include <cstdint>
#include <string>

class Sudoku : public KtEvents, public GameModel, public ScreenKit, public PlayScreenOwner {
public:
    Sudoku();
    ~Sudoku() override;

    void onDraw() override;
    bool onCloseQuery() override;
    void onChar(int ch) override;
    void onKeyDown(int code) override;
    void onKeyUp(int code) override;
    void onMouseDoubleClick(int x, int y, int button) override;
    void onMouseDown(int x, int y, int button) override;
    void onMouseMove(int x, int y) override;
    void onMouseUp(int x, int y, int button) override;
    void onFrame() override;
    // While a game's clock runs, the window going out of sight stops it at
    // once; when the window comes back the pause dialog opens, and the time
    // away does not count.
    void onHide() override;
    void onShow() override;

    void loadAssets();

    // The end of a solved game: the clock stops, the game-over picture, a
    // qualifying time filed under the name the player types, the profile
    // saved, and either a new game or the menu.
    void finishGame() override;
    // A new game counts as started in the record of games, stored at once.
    void gameStarted() override;

    // Saves the profile; the first save of a run that fails is told by a
    // dialog that says where and why (each is said on the standard error
    // stream as well).
    void saveProfile();

    // Ctrl+V: the clipboard's text read as a puzzle and played (after the
    // question when it would replace a game in play or kept), or refused
    // with a dialog that says why, the game in play going on as it was.
    void pastePuzzle();
    // The same for any text and how it came.
    void playPuzzleText(const std::string& text, PuzzleOrigin origin);
    // The same for the text in the menu's code box.
    void playCodeBox();
    // Ctrl+V on the entry board: the clipboard's givens and zones on the
    // board, to be checked, or a dialog that says why there are none.
    void pasteOnEntryBoard();

    // Runs a command of the menu; choice is the kind or level chosen.
    void issueMenuCommand(MenuCommand command, int choice = 0);
    // Runs a command of the entry board: its own on the board, playing the
    // checked puzzle (after the question when it would replace a kept
    // game), the clipboard's puzzle onto the board, back to the menu.
    void issueEntryCommand(const EntryCommand& command);

    uint32_t state = 0; // 0 until the window exists
    // The window and its GL context were made: without them nothing could
    // be seen, and the game ends at once (the platform says why).
    bool windowShown = false;
    PlayerProfile profile;
    GameStatistics statistics = loadStatistics(); // the record of games
    HeldLevelRecord levelRecord; // the levels past the profile record's
    KtSprite splashSprite, loadingSprite;
    KtSound finishSound;
    bool saveFailureTold = false; // a failed save had its dialog in this run
    // The loading picture stands over the entry board, whose puzzle is put
    // on the board, rather than over the menu.
    bool loadingOverEntry = false;

    MenuScreen menuScreen;
    PlayScreen playScreen;
    EntryScreen entryScreen;

private:
    // The solved game counts in the record of games, stored at once; only
    // once the kept game is gone, so that a kill in between loses the
    // entry instead of counting the game twice.
    void countSolvedGame(float elapsed);
    // The splash gives way to the menu (its time is up, or the player asked).
    void leaveSplash();
    // A click or key once the media are loaded ends the splash at once;
    // answers whether this one did.
    bool skipSplash();
    // The question asked when the window closes during a game: true to quit,
    // false to go on or (with the state set to the menu) to leave the game.
    bool confirmExit();
    // A failed save of the kept game, told by a dialog once for every run
    // of failing saves.
    void tellFailedKeep();
    // The full-screen option as the display has it, saved when it changed.
    void keepFullScreenOption(bool fullScreen);
};

// The moment the splash began, in getSeconds(); 0 while no splash runs.
extern float splashStart;
