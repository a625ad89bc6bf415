// Sudoku: the application object and the bottom event layer. Its
// constructor is the life of the program (window, splash, main loop); it
// owns the profile, every picture, font and sound of the menu and play
// screens, the puzzle and the play state, and routes input and drawing to
// the screen of the current state.
#pragma once

#include "base/kt_events.h"
#include "media/kt_font.h"
#include "media/kt_sound.h"
#include "media/kt_sprite.h"
#include "base/kt_types.h"
#include "platform/state_file_writer.h"
#include "play/game_model.h"
#include "play/play_commands.h"
#include "profile/level_record.h"
#include "profile/player_profile.h"
#include "puzzle/puzzle_model.h"

#include <cstdint>
#include <vector>

struct PlayCues;
enum class MenuCommand : uint8_t;
struct SavedGameInfo;

enum SudokuState : uint32_t {
    StateSplash = 1,  // splash picture while the media load
    StateMenu = 2,    // main menu
    StateLoading = 3, // a new puzzle is being generated
    StatePlaying = 4, // a puzzle is being played
};

class Sudoku : public KtEvents, public GameModel {
public:
    Sudoku();
    ~Sudoku() override;

    void onDraw() override;
    bool onCloseQuery() override;
    void onKeyDown(int code) override;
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

    // Starts a game of the profile's kind and difficulty: the loading picture
    // over the menu while the puzzle is generated, at least one second in
    // all, with the clock already running.
    void startNewGame();
    // Stops the clock for a dialog: pauseStart is set, unless the clock
    // stands still already (the window went away), so that span counts
    // neither.
    void stopClock();
    // Lets the clock run on after a dialog stopped it with pauseStart; the
    // stopped span does not count.
    void resumeClock();

    // The end of a solved game: the clock stops, the game-over picture, a
    // qualifying time filed under the name the player types, the profile
    // saved, and either a new game or the menu.
    void finishGame();

    // Saves the profile; the first save of a run that fails is told by a
    // dialog that says where and why (each is said on the standard error
    // stream as well).
    void saveProfile();

    // Puts the newest step of the undo history back and rechecks the board;
    // nothing without one.
    void undo();

    // The game in progress kept between runs. keepGame saves it when the
    // play state changed since the last save (evenUnchanged: also when only
    // the time has), on the play screen of an unsolved game only;
    // dropKeptGame removes it; both hand the file to keptGameWriter and
    // return at once. offerKeptGame asks after the splash whether to
    // continue a kept game and, when the player says so, goes on with it.
    void keepGame(bool evenUnchanged = false);
    // While the clock runs, saves the time when 10 s of it have gone by
    // since the last save, so that a crash takes back no more than that.
    void keepRunningTime();
    void dropKeptGame();
    void offerKeptGame();
    // The clock's time: what has been played, pauses and dialogs left out.
    float playedSeconds() const;

    uint32_t state = 0; // 0 until the window exists
    // The window and its GL context were made: without them nothing could
    // be seen, and the game ends at once (the platform says why).
    bool windowShown = false;
    bool mouseHeld = false;
    KtPoint mousePos;
    KtPoint pressPos;
    PlayerProfile profile;
    HeldLevelRecord levelRecord; // the levels past the profile record's

    KtSprite splashSprite, menuBackground;
    KtSprite playButton[3], helpButton[3], settingsButton[3], exitMenuButton[3];
    KtRect playRect, helpRect, settingsRect, exitMenuRect;
    // The kind tabs above the menu card, Classic, Random, Chaos: each normal,
    // highlighted and chosen.
    KtSprite kindTabs[3][3];
    KtRect kindTabRects[3];
    KtFont mainFont;
    KtSprite exitGameButton[3], pauseButton[3], resetButton[3];
    KtSprite undoButton[4];
    KtRect exitGameRect, pauseRect, undoRect, resetRect;
    KtSprite gameBackground, gameOverlay;
    KtSprite zoneSprites[9];
    KtSprite selectSprite, checkSprite, checkHighlightSprite, sideHighlightSprite, sideNumbersSprite,
        sideNumbersSmallSprite, sideSelectSprite, lineHorzSprite, lineVertSprite, doneSprite, loadingSprite;
    KtFont originalFont, puzzleFont, conflictFont, puzzleSmallFont, conflictSmallFont;
    // The grade line's font, and the hint's: its card, its font and its
    // marks on the board.
    KtFont smallFont, hintFont;
    KtSprite hintPanelSprite, hintStepsPanelSprite, hintChangeSprite, hintReasonSprite, hintHouseSprite, hintCandidateSprite,
        hintRemovedSprite, hintFramedCandidateSprite, hintFramedRemovedSprite;
    KtSprite highlightSprite;   // over every cell that holds the chosen digit
    KtFont highlightSmallFont;  // the chosen digit's marks
    KtSound checkSound, numberSound, placeSound, testSound, finishSound, doneSound;

    // The game in play is the GameModel: its puzzle, board, history,
    // choices and clock. All zero until the first game starts.
    // The kept game's record as last saved, and the thread that writes the
    // file, so that no click waits for the disk.
    std::vector<uint8_t> keptRecord;
    float keptPlayedSeconds = 0.0f; // the clock's time in keptRecord
    StateFileWriter keptGameWriter;
    bool clockStoppedWhileAway = false; // the window went away: pause when it is back
    bool saveFailureTold = false; // a failed save had its dialog in this run

private:
    // A menu or play-screen button: pressed while a mouse button is held
    // with both the press and the pointer inside, highlighted while only the
    // pointer is inside, otherwise normal.
    void drawButton(const KtSprite images[3], const KtRect& rect) const;

    // The splash gives way to the menu (its time is up, or the player asked).
    void leaveSplash();
    // A click or key once the media are loaded ends the splash at once;
    // answers whether this one did.
    bool skipSplash();

    void drawMenu();
    // The play screen, back to front, in the helpers below.
    void drawBoard();
    KtPoint boardCell() const; // the size of a cell: the first zone picture's
    void drawZoneTiles();
    void drawDigitHighlights();
    void drawCellTexts();
    void batchCellText(int x, int y, const KtFont* const fonts[]);
    void drawZoneBorders();
    void drawNumberPanel();
    void drawClock();
    void drawCaption();
    void drawGrade();
    void drawPlayButtons();
    void menuMouseDown(int x, int y, int button);
    void chooseInMenu(int8_t& field, int value);
    void chooseLevelInMenu(Difficulty level);
    void menuMouseUp(int x, int y, int button);
    void menuKeyDown(int code);
    // Runs a command of the menu; choice is the kind or level chosen.
    void issueMenuCommand(MenuCommand command, int choice = 0);
    void playMouseDown(int x, int y, int button);
    void playMouseUp(int x, int y);
    void playKeyDown(int code);
    // Runs a command of the play screen: the screen's own (exit, pause,
    // undo, reset, hint) here, the others through the play rules.
    void issuePlayCommand(const Command& command);
    // Answers what the play rules gave back: the sound, the done sound, a
    // button's action and the end of a solved game.
    void applyPlayCues(const PlayCues& cues);
    // The play screen's dialogs, each with the clock stopped while it is
    // open: the pause (any answer resumes) and the reset question (yes
    // clears the player's digits and marks).
    void pauseGame();
    void confirmReset();
    // The hint for the board over the play screen until a key or a click
    // closes it; the clock runs on, and the game files no best time.
    void showHint();
    // The help picture of the main menu, until its done button closes it.
    void showHelp();
    // The question asked when the window closes during a game: true to quit,
    // false to go on or (with the state set to the menu) to leave the game.
    bool confirmExit();
    // The full-screen option as the display has it, saved when it changed.
    void keepFullScreenOption(bool fullScreen);
    // The kept game: read (or refused and set aside), asked about, and
    // continued on the play screen with its clock going on.
    bool readKeptGame(SavedGameInfo& info);
    bool askToContinue(const SavedGameInfo& info);
    void continueKeptGame(const SavedGameInfo& info);
};

// The moment the splash began, in getSeconds(); 0 while no splash runs.
extern float splashStart;
