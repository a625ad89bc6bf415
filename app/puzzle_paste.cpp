// Puzzles from text: the clipboard's played on Ctrl+V, or brought onto the
// entry board, and the one the command line names; a refused text is told
// by a dialog with the reason.
#include "app/sudoku.h"

#include "display/display.h"
#include "menus/replace_question.h"
#include "menus/save_failure.h"
#include "platform/platform.h"
#include "puzzle/puzzle_text.h"

#include <vector>

namespace {

// The clipboard's text; one byte more than a puzzle text may hold tells a
// longer one.
std::string clipboardPuzzleText()
{
    std::vector<char> buffer(longestPuzzleText + 2);
    const std::size_t length = platformClipboardText(buffer.data(), buffer.size());
    return std::string(buffer.data(), length);
}

void tellRefusedPuzzle(const KtFont& font, const std::string& refusal)
{
    StoreFailure why;
    why.reason = refusal + ".";
    tellFailure(font, "dialog_puzzle_refused.png", why);
}

} // namespace

void Sudoku::pastePuzzle()
{
    playPuzzleText(clipboardPuzzleText(), PuzzleOrigin::Pasted);
}

void Sudoku::pasteOnEntryBoard()
{
    redraw();
    std::string refusal;
    if (pasteEntry(entryScreen.board, clipboardPuzzleText(), refusal))
        checkSound.play();
    else
        tellRefusedPuzzle(mainFont, refusal);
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
    // A code that reads names its puzzle, which is then made on a thread
    // of its own under the loading picture; any other text is read here.
    PuzzleCode code;
    std::string notACode;
    const bool isCode =
        text.size() <= longestPuzzleText && looksLikePuzzleCode(text) && readPuzzleCode(text, code, notACode);
    const ReadPuzzle puzzle = isCode ? ReadPuzzle() : readPuzzleText(text);
    bool play = isCode || puzzle.accepted;
    if (!play) {
        tellRefusedPuzzle(mainFont, puzzle.refusal);
    } else if (inPlay || playScreen.gameOnHold) {
        play = askToReplaceKeptGame();
    }
    if (play) {
        if (isCode)
            playScreen.startCodeGame(code);
        else
            playScreen.startPuzzle(puzzle, origin);
        return;
    }
    if (inPlay)
        playScreen.resumeClock();
}
