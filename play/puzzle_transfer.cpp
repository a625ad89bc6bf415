// Putting a read or coded puzzle on the board and copying the board's puzzle.
#include "play/puzzle_transfer.h"

#include "puzzle/daily_puzzle.h"
#include "puzzle/puzzle_line.h"

#include <cstring>

// Puts a puzzle on the board as a new game, in one order throughout: givens, zones and solution
// are copied into the game's model, loadPuzzle runs on them, startPlay begins the game, and the
// origin details are filled in last. A daily puzzle goes through its code, and a code's puzzle is
// generated and then started like one made earlier. The copy text and the best-time rule read
// those details back.
PlayCues startCodePuzzle(GameModel& game, const PuzzleCode& code, PuzzleOrigin origin)
{
    PuzzleModel made;
    generateFromCode(code, made);
    return startMadePuzzle(game, made, code, origin);
}

PlayCues startMadePuzzle(GameModel& game, const PuzzleModel& made, const PuzzleCode& code, PuzzleOrigin origin)
{
    std::memcpy(game.puzzle.givens, made.givens, sizeof game.puzzle.givens);
    std::memcpy(game.puzzle.zones, made.zones, sizeof game.puzzle.zones);
    std::memcpy(game.puzzle.solution, made.solution, sizeof game.puzzle.solution);
    game.puzzle.loadPuzzle();
    const PlayCues cues = startPlay(game, code.difficulty, code.kind, origin);
    game.hasCode = true;
    game.code = code;
    return cues;
}

PlayCues startDailyPuzzle(GameModel& game, int32_t day, PuzzleKind kind)
{
    const PlayCues cues = startCodePuzzle(game, dailyCode(calendarDayOf(day), kind), PuzzleOrigin::Daily);
    game.dailyDay = day;
    return cues;
}

PlayCues startReadPuzzle(GameModel& game, const ReadPuzzle& puzzle, PuzzleOrigin origin)
{
    std::memcpy(game.puzzle.givens, puzzle.givens, sizeof game.puzzle.givens);
    std::memcpy(game.puzzle.zones, puzzle.zones, sizeof game.puzzle.zones);
    std::memcpy(game.puzzle.solution, puzzle.solution, sizeof game.puzzle.solution);
    game.puzzle.loadPuzzle();
    // A puzzle read from a code counts as PuzzleOrigin::Code whatever origin the caller passed.
    const PlayCues cues = startPlay(game, puzzle.difficulty, puzzle.kind, puzzle.fromCode ? PuzzleOrigin::Code : origin);
    game.hasCode = puzzle.fromCode;
    // Copied even when fromCode is false, so readers must check hasCode first, as puzzleCopyText
    // does.
    game.code = puzzle.code;
    return cues;
}

std::string puzzleCopyText(const GameModel& game)
{
    // The Classic form carries the givens alone, without zones.
    std::string text = game.kind == PuzzleKind::Classic ? formatGrid(game.puzzle.givens)
                                                        : formatPuzzleLine(game.puzzle.givens, game.puzzle.zones);
    if (game.hasCode)
        text += "\n" + formatPuzzleCode(game.code);
    return text + "\n";
}

bool filesBestTime(const GameModel& game)
{
    return !game.helpUsed() && game.origin == PuzzleOrigin::Generated;
}
