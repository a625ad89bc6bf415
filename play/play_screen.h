// The play screen: the board, the number panel, the clock, the caption and
// its four buttons drawn from the game model; presses, keys and buttons
// turned into commands; the pause and reset dialogs, the hint over the
// board, and the game kept between runs. It is handed the game, what the
// screens share, the profile and the application's state; the end of a
// solved game goes to its owner.
#pragma once

#include "base/kt_types.h"
#include "media/kt_font.h"
#include "media/kt_sound.h"
#include "media/kt_sprite.h"
#include "platform/settings_store.h"
#include "platform/state_file_writer.h"
#include "play/game_model.h"
#include "play/play_commands.h"
#include "play/play_rules.h"
#include "play/saved_game.h"
#include "puzzle/puzzle_job.h"
#include "puzzle/puzzle_stock.h"
#include "puzzle/puzzle_text.h"
#include "profile/level_record.h"
#include "profile/player_profile.h"
#include "widgets/screen_kit.h"

#include <cstdint>
#include <functional>
#include <future>
#include <vector>

struct SavedGameInfo;

// The application's states, which the screens route by.
enum SudokuState : uint32_t {
    StateSplash = 1,  // splash picture while the media load
    StateMenu = 2,    // main menu
    StateLoading = 3, // a new puzzle is being generated
    StatePlaying = 4, // a puzzle is being played
    StateEntry = 5,   // a puzzle of the player's own is being typed in
};

// What the play screen hands upward: a new game has started (a game
// continued has not), a solved board ends the game.
class PlayScreenOwner {
public:
    // The new game stands on the board with its clock running (under the
    // loading picture: play begins when its second is over).
    virtual void gameStarted() {}
    // The clock stops, the game-over flow runs (a new game or the menu).
    virtual void finishGame() = 0;

protected:
    ~PlayScreenOwner() = default;
};

class PlayScreen {
public:
    PlayScreen(GameModel& game, ScreenKit& kit, PlayerProfile& profile, LevelRecord& laterLevels, uint32_t& state,
               PlayScreenOwner& owner);

    // Starts a game of the profile's kind and difficulty: the loading picture
    // over the menu while the puzzle is generated on a thread of its own, at
    // least one second in all, the window's loop going on meanwhile; the
    // clock runs from the moment the puzzle is made. Returns at once: the
    // frames that follow (loadingFrame) put the game on the board. With the
    // stock open, a puzzle made already is taken from it instead, once the
    // stock's file no longer holds it.
    void startNewGame();
    // The stock of ready puzzles: read from its file and topped up, its
    // puzzles made in the background at a low priority; closed (the search
    // under way ended) when the program ends.
    void openStock();
    void closeStock();
    PuzzleStock stock;
    // How the last new game started: whether its puzzle came from the
    // stock, and the moments (getSeconds) the loading picture came up, the
    // puzzle stood on the board and play began.
    struct StartTimes {
        bool fromStock = false;
        float loading = 0.0f, puzzleReady = 0.0f, playing = 0.0f;
    } lastStart;
    // The same for a puzzle read from text (accepted), of the origin given,
    // for a shared code's puzzle, and for the day's puzzle, made from its
    // code.
    void startPuzzle(const ReadPuzzle& puzzle, PuzzleOrigin origin);
    void startCodeGame(const PuzzleCode& code);
    void startDailyGame(int32_t day, PuzzleKind kind);
    // Every frame while the loading picture is up: once the puzzle is made
    // it goes on the board, and once the loading second is over too, play
    // begins (input pressed meanwhile dropped).
    void loadingFrame();
    // Over the loading picture, once the search has taken longer than the
    // loading second: how many puzzles it has tried ("Searching... 12
    // puzzles tried"); empty before and after.
    KtString loadingProgressText() const;
    void drawLoadingProgress();
    // Ends a search under way (the program ends): the game in play or kept
    // stays as it was.
    void stopLoading();
    // Makes a code's puzzle for the loading picture; the tests put in a
    // stand-in.
    PuzzleJob::Maker puzzleMaker = [](const PuzzleCode& code, PuzzleModel& model, GenerationWatch& watch) {
        return generateFromCode(code, model, &watch);
    };
    // Stops the clock for a dialog, unless it stands still already (the
    // window went away), so that span counts neither.
    void stopClock();
    // Lets the clock run on after a dialog stopped it; the stopped span does
    // not count.
    void resumeClock();
    // The clock's time: what has been played, pauses and dialogs left out.
    float playedSeconds() const;
    // While a game's clock runs, the window going out of sight stops it at
    // once; when it is back (and the play screen on top), the pause opens.
    void windowHidden();
    bool pauseOnReturn();

    void draw();
    void mouseDown(int x, int y, int button);
    // The pointer moved with a button held (a drag).
    void mouseMove(int x, int y);
    // The four buttons issue their commands on release.
    void mouseUp(int x, int y);
    void keyDown(int code);
    // Runs a command of the play screen: the screen's own (exit, pause,
    // undo, reset, hint) here, the others through the play rules.
    void issue(const Command& command);

    // Puts the newest step of the undo history back and rechecks the board;
    // nothing without one.
    void undo();
    // The play screen's dialogs, each with the clock stopped while it is
    // open: the pause (any answer resumes) and the reset question (yes
    // clears the player's digits and marks).
    void pauseGame();
    void confirmReset();
    void confirmBackToCorrect();
    // The hint for the board over the play screen until a key or a click
    // closes it; the clock runs on, and the game files no best time.
    void showHint();

    // The game in progress kept between runs. keepGame saves it when the
    // game changed since the last save (evenUnchanged: also when only the
    // time has), on the play screen of an unsolved game only; dropKeptGame
    // removes it; both hand the file to keptGameWriter and return at once.
    // offerKeptGame asks after the splash whether to continue a kept game
    // and, when the player says so, goes on with it; false when a kept game
    // was found that cannot be continued (keptGameRefusal says why and where
    // its file is now).
    void keepGame(bool evenUnchanged = false);
    // While the clock runs, saves the time when 10 s of it have gone by
    // since the last save, so that a crash takes back no more than that.
    void keepRunningTime();
    void dropKeptGame();
    bool offerKeptGame();
    // A game kept but not on the board (Not now in the continue question, or
    // Main menu in the exit question): holdGame keeps the game in play and
    // leaves it on hold; continueHeldGame takes it up again on the board,
    // the clock going on from its time.
    void holdGame();
    void continueHeldGame();
    bool gameOnHold = false;
    SavedGameInfo heldInfo;

    GameModel& game;
    ScreenKit& kit;
    PlayerProfile& profile;
    LevelRecord& laterLevels;
    uint32_t& state;

    KtSprite exitGameButton[3], pauseButton[3], resetButton[3];
    KtSprite undoButton[4], redoButton[4];
    KtRect exitGameRect, pauseRect, undoRect, redoRect, resetRect;
    KtSprite gameBackground, gameOverlay;
    KtSprite zoneSprites[9];
    KtSprite selectSprite, sideHighlightSprite, sideNumbersSprite, sideNumbersSmallSprite, sideSelectSprite,
        lineHorzSprite, lineVertSprite, doneSprite;
    KtFont originalFont, puzzleFont, conflictFont, puzzleSmallFont, conflictSmallFont;
    // The grade line's font, and the hint's: its card, its font and its
    // marks on the board.
    KtFont smallFont, hintFont;
    KtSprite hintPanelSprite, hintStepsPanelSprite, hintChangeSprite, hintReasonSprite, hintHouseSprite,
        hintCandidateSprite, hintRemovedSprite, hintFramedCandidateSprite, hintFramedRemovedSprite;
    KtSprite highlightSprite;   // over every cell that holds the chosen digit
    KtSprite houseShadeSprite;  // over the selected cell's row, column and zone
    KtFont highlightSmallFont;  // the chosen digit's marks
    KtSprite colourSprites[9];  // the player's colours, element c-1 for colour c
    KtSprite sideColoursSprite; // the number panel in colour mode
    KtFont centreSmallFont;     // centre marks
    KtFont countFont, countChosenFont; // the digits left in a panel slot, and in the chosen one
    KtSound numberSound, placeSound, testSound, doneSound;

    // The kept game's record as last saved, and the thread that writes the
    // file, so that no click waits for the disk.
    std::vector<uint8_t> keptRecord;
    float keptPlayedSeconds = 0.0f; // the clock's time in keptRecord
    StateFileWriter keptGameWriter;
    bool clockStoppedWhileAway = false; // the window went away: pause when it is back
    StoreFailure keptGameRefusal;
    bool keptGameOlder = false; // the kept file is older than its game (its last saves failed)

private:
    // The loading picture (shown now unless it is up) until putOnBoard has
    // put the new game on the board (at once without a puzzle job, else at
    // the first frame that finds it done), then play.
    void startGameWith(std::function<PlayCues()> putOnBoard);
    // The loading picture over the menu, its second beginning.
    void showLoading();
    // Runs pendingStart: the game on the board, its clock running.
    void putPuzzleOnBoard(float now);
    // The code's puzzle made by a job for a game of the origin (a Daily one
    // of the day given).
    void makePuzzle(const PuzzleCode& code, PuzzleOrigin origin, int32_t day = 0);
    // The new game being started under the loading picture.
    std::function<PlayCues()> pendingStart;
    PuzzleJob puzzleJob;
    bool stockOpen = false;
    // The puzzle taken from the stock for the game being started, and the
    // write of the stock's file without it (true when it was written).
    PuzzleModel stockedPuzzle;
    PuzzleCode stockedCode;
    std::future<bool> stockWrite;
    float loadingBegan = 0.0f;
    bool boardReady = false;  // pendingStart has run: the game waits on the board
    PlayCues readyCues;       // what it gave back
    int shownTried = -1;      // the puzzles tried as the loading picture shows them; -1: not shown
    // Ctrl+C copies the puzzle; the other keys with Ctrl go to the play
    // rules (Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, the rest ask
    // nothing).
    void controlKeyDown(int code);
    // The play screen, back to front, in the helpers below.
    KtPoint boardCell() const; // the size of a cell: the first zone picture's
    void drawCellPictures(KtSprite (&pictures)[9], std::vector<KtPoint> (&corners)[9], int8_t Cell::*number);
    void drawZoneTiles();
    void drawCellColours();
    void drawSelection();
    void drawNoteMode();
    void drawHouseShade();
    void drawDigitHighlights();
    void drawCellTexts();
    void batchCellText(int x, int y, const KtFont* const fonts[]);
    void batchCentreMarks(const Cell& cell, KtPoint corner, const KtFont* const fonts[]);
    void drawZoneBorders();
    void drawNumberPanel();
    void drawDigitsLeft(int d);
    void drawClock();
    void drawCaption();
    void drawGrade();
    void drawButtons();
    // Answers what the play rules gave back: the sound, the done sound and
    // the end of a solved game.
    void applyPlayCues(const PlayCues& cues);
    // The kept game: read (or refused and set aside), asked about, and
    // continued on the play screen with its clock going on.
    bool readKeptGame(SavedGameInfo& info);
    void refuseKeptGame(const char* reason, bool setAside);
    bool askToContinue(const SavedGameInfo& info);
    void continueKeptGame(const SavedGameInfo& info);

    PlayScreenOwner& owner;
    // A drag from a cell of the board: the pressed cell, the cell under the
    // pointer, whether the press changed a cell (the drag takes that back)
    // and whether it left the selection as it was (a Ctrl+click).
    bool dragging = false;
    KtPoint pressedCell, dragCell;
    bool pressChangedCell = false;
    bool pressKeptSelection = false;
};
