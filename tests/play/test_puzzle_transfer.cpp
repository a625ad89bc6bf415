// Tests of puzzles into and out of a game: a read puzzle and a code's
// puzzle become a fresh game of their kind and level with the right origin,
// Ctrl+C's text reads back as the same puzzle (zones only when not
// Classic, the code when there is one), and only a generated puzzle solved
// without a hint files a best time.
#include "play/puzzle_transfer.h"
#include "puzzle/puzzle_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both constants must stay in the exact form that formatGrid and formatPuzzleLine write, since the
// tests compare whole strings: 81 characters with a dot for each empty cell.
const std::string classic = "..6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.";
// The second group gives each cell's zone number, in the same cell order as the digits before the
// space.
const std::string randomLine =
    "546.3.2.9.89213..76.8.5..2121546..9..971.2.5483.6.41.5.6..2.7387...4691.9.157834. "
    "299999911299555911222755511227755561227776661337776661333448866334444888334448888";

TEST(PuzzleTransfer, AReadPuzzleStartsAFreshGameOfItsKindAndLevel)
{
    GameModel game;
    // The help flag and the note mode are set beforehand so that the checks below show the start
    // resetting them; on an untouched model they would prove nothing.
    game.useHelp(HelpHint);
    game.noteMode = NoteMode::Corner;
    const ReadPuzzle puzzle = readPuzzleText(classic);
    ASSERT_TRUE(puzzle.accepted) << puzzle.refusal;
    startReadPuzzle(game, puzzle, PuzzleOrigin::Pasted);
    EXPECT_EQ(game.origin, PuzzleOrigin::Pasted);
    EXPECT_EQ(game.kind, PuzzleKind::Classic);
    EXPECT_EQ(game.difficulty, puzzle.difficulty);
    EXPECT_EQ(game.grade, Technique::HiddenSingle);
    EXPECT_FALSE(game.helpUsed(HelpHint));
    EXPECT_EQ(game.noteMode, NoteMode::Plain);
    EXPECT_FALSE(game.hasCode);
    EXPECT_EQ(formatGrid(game.puzzle.givens), classic);
    // The text runs along x first: its third character, 6, is x 2, y 0, and its first, a dot, is a
    // cell of value 0.
    EXPECT_TRUE(game.puzzle.cell(2, 0).given);
    EXPECT_EQ(game.puzzle.cell(2, 0).value, 6);
    EXPECT_EQ(game.puzzle.cell(0, 0).value, 0);
    EXPECT_EQ(puzzleCopyText(game), classic + "\n");
}

TEST(PuzzleTransfer, ACodedPuzzleKeepsItsCodeAndCopiesWithItsZones)
{
    for (const bool pasted : {false, true}) {
        GameModel game;
        if (pasted) {
            // Lower case with a space must read as the same code as 2G00-0001S, and the copy below
            // writes it in the standard form.
            const ReadPuzzle puzzle = readPuzzleText("2g00 0001s");
            ASSERT_TRUE(puzzle.accepted) << puzzle.refusal;
            startReadPuzzle(game, puzzle, PuzzleOrigin::Pasted);
        } else {
            PuzzleCode code;
            std::string reason;
            ASSERT_TRUE(readPuzzleCode("2G00-0001S", code, reason));
            startCodePuzzle(game, code, PuzzleOrigin::Code);
        }
        // The pasted round passes Pasted, yet the code found in the text makes the origin Code.
        EXPECT_EQ(game.origin, PuzzleOrigin::Code) << pasted;
        EXPECT_EQ(game.kind, PuzzleKind::Random);
        EXPECT_TRUE(game.hasCode);
        const std::string copied = puzzleCopyText(game);
        // The fixed text also pins the generator: if this code came to yield another puzzle, the
        // comparison would fail.
        EXPECT_EQ(copied, randomLine + "\n2G00-0001S\n");
        // The copied line pastes back as the same puzzle.
        const ReadPuzzle again = readPuzzleText(copied.substr(0, randomLine.size()));
        // Only the first line was read, so the zones come from its text and not from generating
        // the code again.
        ASSERT_TRUE(again.accepted) << again.refusal;
        EXPECT_EQ(formatPuzzleLine(again.givens, again.zones), randomLine);
    }
}

TEST(PuzzleTransfer, OnlyAGeneratedPuzzleSolvedUnaidedFilesABestTime)
{
    // Only the generated origin is tried with a hint; the others go without, so their refusal
    // rests on the origin alone.
    const struct {
        PuzzleOrigin origin;
        bool hinted;
        bool files;
    } cases[] = {
        {PuzzleOrigin::Generated, false, true}, {PuzzleOrigin::Generated, true, false},
        {PuzzleOrigin::Pasted, false, false},   {PuzzleOrigin::Typed, false, false},
        {PuzzleOrigin::Code, false, false},     {PuzzleOrigin::Daily, false, false},
    };
    for (const auto& c : cases) {
        GameModel game;
        game.origin = c.origin;
        game.helpFlags = c.hinted ? HelpHint : 0;
        EXPECT_EQ(filesBestTime(game), c.files) << static_cast<int>(c.origin) << " " << c.hinted;
    }
}

TEST(PuzzleTransfer, ANewGeneratedGameHasTheCodeItWasMadeFrom)
{
    PuzzleCode code;
    code.kind = PuzzleKind::Chaos;
    code.difficulty = Difficulty::Normal;
    code.seed = 4242;
    GameModel game;
    startCodePuzzle(game, code, PuzzleOrigin::Generated);
    PuzzleModel again;
    // A second, separate generation from the same code must agree in givens and zones, so the
    // puzzle may depend on nothing but the code.
    generateFromCode(code, again);
    EXPECT_EQ(formatPuzzleLine(game.puzzle.givens, game.puzzle.zones), formatPuzzleLine(again.givens, again.zones));
    EXPECT_EQ(game.kind, PuzzleKind::Chaos);
    EXPECT_EQ(game.difficulty, Difficulty::Normal);
    EXPECT_EQ(game.origin, PuzzleOrigin::Generated);
    EXPECT_TRUE(game.code == code);
}

} // namespace
