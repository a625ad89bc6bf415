// Playing a puzzle from text: the clipboard's on Ctrl+V, or the one the
// command line names; a refused text is told by a dialog with the reason.
#include "app/sudoku.h"

#include "display/display.h"
#include "menus/replace_question.h"
#include "menus/save_failure.h"
#include "platform/platform.h"
#include "puzzle/puzzle_text.h"

#include <vector>

void Sudoku::pastePuzzle()
{
    // One byte more than a puzzle text may hold tells a longer one.
    std::vector<char> buffer(longestPuzzleText + 2);
    const std::size_t length = platformClipboardText(buffer.data(), buffer.size());
    playPuzzleText(std::string(buffer.data(), length), PuzzleOrigin::Pasted);
}

// A code is played as the code's puzzle, a puzzle line as one typed in; the
// box is emptied once its puzzle is on the board, and keeps a refused text
// to be mended.
void Sudoku::playCodeBox()
{
    playPuzzleText(menuScreen.codeBoxText(), PuzzleOrigin::Typed);
    if (state != StateMenu)
        menuScreen.clearCodeBox();
}

void Sudoku::playPuzzleText(const std::string& text, PuzzleOrigin origin)
{
    redraw();
    const bool inPlay = state == StatePlaying;
    if (inPlay)
        playScreen.stopClock();
    const ReadPuzzle puzzle = readPuzzleText(text);
    bool play = puzzle.accepted;
    if (!play) {
        StoreFailure why;
        why.reason = puzzle.refusal + ".";
        tellFailure(mainFont, "dialog_puzzle_refused.png", why);
    } else if (inPlay || playScreen.gameOnHold) {
        play = askToReplaceKeptGame();
    }
    if (play) {
        playScreen.startPuzzle(puzzle, origin);
        return;
    }
    if (inPlay)
        playScreen.resumeClock();
}
