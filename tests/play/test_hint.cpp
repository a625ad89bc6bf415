// The hint and the grade without a display: a wrong digit is named before
// any step, a step points at the cell it fills and the cells and houses it
// rests on, a step that only removes candidates leads on to the cell it
// opens, playing hint after hint solves every generated puzzle, and the
// game counts as hinted once one was shown.
#include "play/hint.h"
#include "play/play_rules.h"
#include "play/technique_words.h"
#include "play/text_wrap.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "puzzle/house_map.h"
#include "puzzle/logic_solver.h"
#include "puzzle/puzzle_generator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Each test deals its own puzzle through start and then writes digits straight into the cells, so
// the hints are judged on boards the test fully controls.
class Hints : public ::testing::Test {
protected:
    void start(PuzzleKind kind, Difficulty difficulty, uint64_t seed)
    {
        // The seed comes first, so that the same kind, difficulty and seed give the same puzzle on
        // every run. The cells are loaded from the generated puzzle before play starts on them.
        seedRandom(seed);
        PuzzleGenerator(game.puzzle, kind, difficulty, randomBelow).generate();
        game.puzzle.loadPuzzle();
        startPlay(game, difficulty);
    }
    // The open cells in reading order.
    std::vector<int> openCells() const
    {
        std::vector<int> cells;
        // Rows are the outer loop because the indices themselves run down the columns; taking them
        // in rising order would not be reading order, by which wrong digits are named.
        for (int y = 0; y < boardSize; ++y)
            for (int x = 0; x < boardSize; ++x)
                if (!game.puzzle.cell(x, y).given)
                    cells.push_back(cellIndex(x, y));
        return cells;
    }
    // The result is a digit from 1 to 9 that differs from the solution: 4 gives 5, and 9 wraps
    // round to 1.
    int wrongDigitAt(int cell) const { return game.puzzle.solution[cell] % 9 + 1; }
    // The value is written without a command, so no marks are tidied and no undo step is made.
    void enter(int cell, int digit) { game.puzzle.cells[cell].value = static_cast<int8_t>(digit); }

    GameModel game;
};

TEST_F(Hints, AWrongDigitIsNamedFirstInReadingOrderWithTheCountOfTheOthers)
{
    start(PuzzleKind::Classic, Difficulty::Normal, 11);
    const std::vector<int> open = openCells();
    // The cases use the open cells up to index 3.
    ASSERT_GE(open.size(), 4u);
    struct Case {
        std::vector<int> wrong; // indices into open
        int named;
        const char* tail;
    };
    // The indices are listed out of order, so that the digit entered first is not the one named:
    // of 3 and 1 the hint must choose 1 and count one more.
    const Case cases[] = {
        {{2}, 2, "in this cell."},
        {{3, 1}, 1, "One more of your digits is wrong too."},
        {{3, 0, 2}, 0, "2 more of your digits are wrong too."},
    };
    for (const Case& c : cases) {
        // Loading the puzzle again takes away the digits of the case before.
        game.puzzle.loadPuzzle();
        enter(open.back(), game.puzzle.solution[open.back()]); // a right digit is never named
        for (int k : c.wrong)
            enter(open[k], wrongDigitAt(open[k]));
        const Hint hint = findHint(game.puzzle, PuzzleKind::Classic);
        EXPECT_EQ(hint.kind, HintKind::WrongDigit);
        EXPECT_TRUE(hint.changed == CellSet::single(open[c.named]));
        ASSERT_EQ(hint.stages.size(), 1u);
        const HintStage& stage = hint.stages[0];
        // A wrong digit is only pointed out: the hint carries no placement, removal or reason.
        EXPECT_TRUE(hint.placements.empty() && stage.removals.empty() && stage.reasons.empty());
        const std::string start = "This " + std::to_string(wrongDigitAt(open[c.named])) + " is wrong";
        // The sentence must open with the wrong digit itself, not with the solution's.
        EXPECT_EQ(stage.sentence.rfind(start, 0), 0u) << stage.sentence;
        EXPECT_NE(stage.sentence.find(c.tail), std::string::npos) << stage.sentence;
    }
}

TEST_F(Hints, AStepFromTheDigitsIgnoresTheMarksAndChangesNothing)
{
    start(PuzzleKind::Random, Difficulty::Easy, 12);
    const std::vector<int> open = openCells();
    // Marks that say nothing of the board must not change the step.
    for (int cell : open)
        for (bool& mark : game.puzzle.cells[cell].marks)
            mark = true;
    // This hint is found with every mark set in every open cell and kept, to be compared with the
    // one found without marks.
    const Hint marked = findHint(game.puzzle, PuzzleKind::Random);
    ASSERT_EQ(marked.stages.size(), 1u);
    for (int cell : open)
        for (bool& mark : game.puzzle.cells[cell].marks)
            mark = false;
    // The copy is taken after the marks are cleared, or the comparison would blame the hint for
    // the test's own change.
    const PuzzleModel before = game.puzzle;
    const Hint hint = findHint(game.puzzle, PuzzleKind::Random);
    // Comparing the bytes of the cells covers marks as well as digits.
    EXPECT_EQ(std::memcmp(&before.cells, &game.puzzle.cells, sizeof before.cells), 0) << "the hint changed the board";
    ASSERT_EQ(hint.kind, HintKind::Step);
    ASSERT_EQ(hint.stages.size(), 1u);
    const HintStage& stage = hint.stages[0];
    EXPECT_EQ(stage.sentence, marked.stages[0].sentence);
    ASSERT_EQ(hint.placements.size(), 1u);
    const CellDigit placed = hint.placements[0];
    EXPECT_EQ(placed.digit, game.puzzle.solution[placed.cell]);
    EXPECT_TRUE(hint.changed == CellSet::single(placed.cell));
    EXPECT_TRUE(stage.reasonCells().has(placed.cell));
    EXPECT_EQ(stage.technique, Technique::NakedSingle);
    EXPECT_EQ(stage.sentence, "Naked single: this cell can only hold " + std::to_string(placed.digit) + ".");
}

TEST_F(Hints, AHiddenSingleNamesItsHouseInTheWordsOfTheKind)
{
    for (PuzzleKind kind : {PuzzleKind::Classic, PuzzleKind::Chaos}) {
        // Most hard puzzles need a hidden single: play the naked singles
        // until one comes.
        Hint hint;
        // The lambda holds the hint by reference and so follows each new one, and it returns a
        // copy, an empty stage when the hint has none.
        auto first = [&hint]() { return hint.stages.empty() ? HintStage() : hint.stages[0]; };
        // Up to 20 puzzles are tried, with seeds 13 to 32; if none leads to a hidden single, the
        // ASSERT after the loop fails.
        for (int seed = 0; seed < 20 && first().technique != Technique::HiddenSingle; ++seed) {
            start(kind, Difficulty::Hard, 13 + seed);
            hint = findHint(game.puzzle, kind);
            // Each turn fills one cell, so this ends at the latest when the board is full.
            while (hint.kind == HintKind::Step && first().technique == Technique::NakedSingle) {
                enter(hint.placements[0].cell, hint.placements[0].digit);
                hint = findHint(game.puzzle, kind);
            }
        }
        const HintStage stage = first();
        ASSERT_EQ(stage.technique, Technique::HiddenSingle);
        ASSERT_EQ(stage.houses.size(), 1u);
        // The houses are built from this puzzle's own zones, as a zone has another shape in each
        // Chaos puzzle.
        const HouseMap houses(game.puzzle.zones);
        EXPECT_TRUE(houses.cells[stage.houses[0]].has(hint.placements[0].cell));
        // Only Classic calls its zones boxes; the other kind tested must say zone.
        const char* zoneWord = kind == PuzzleKind::Classic ? "box." : "zone.";
        const char* word = houseKind(stage.houses[0]) == HouseKind::Row ? "row." : houseKind(stage.houses[0]) == HouseKind::Column ? "column." : zoneWord;
        EXPECT_EQ(stage.sentence, "Hidden single: " + std::to_string(hint.placements[0].digit) + " fits nowhere else in this " + word);
    }
}

// Following hint after hint, placing what each one says, solves the board:
// a step that only removes candidates must still lead to a placement, or the
// same removal would be hinted for ever.
TEST_F(Hints, PlayingEveryHintSolvesGeneratedPuzzlesAndRemovalsLeadToAPlacement)
{
    int removalHints = 0;
    for (int n = 0; n < 60; ++n) {
        // The kinds take turns, so 60 puzzles give 20 of each.
        const PuzzleKind kind = static_cast<PuzzleKind>(n % 3);
        start(kind, Difficulty::Hard, 500 + n);
        for (int placed = 0; !game.puzzle.checkBoard(Difficulty::Hard); ++placed) {
            // Every turn fills a cell that was empty, so a board that needs as many turns as it
            // has cells is making no progress.
            ASSERT_LT(placed, cellCount) << "hints go round in circles";
            const Hint hint = findHint(game.puzzle, kind);
            ASSERT_EQ(hint.kind, HintKind::Step);
            // Even a hint that starts with removals must end in exactly one placement.
            ASSERT_EQ(hint.placements.size(), 1u);
            const CellDigit placement = hint.placements[0];
            ASSERT_EQ(placement.digit, game.puzzle.solution[placement.cell]) << hint.stages.back().sentence;
            ASSERT_EQ(game.puzzle.cells[placement.cell].value, 0);
            // A removal that struck out the solution's digit would make every later step unsound,
            // even if this placement happened to be right.
            for (const HintStage& stage : hint.stages)
                for (const CellDigit& removal : stage.removals)
                    ASSERT_NE(removal.digit, game.puzzle.solution[removal.cell]) << stage.sentence;
            // All stages but the last are removals that lead to the placement. Writing k + 1 on
            // the left avoids size() - 1, which would wrap round to a huge number for an empty
            // list.
            for (size_t k = 0; k + 1 < hint.stages.size(); ++k) {
                const HintStage& stage = hint.stages[k];
                ++removalHints;
                EXPECT_FALSE(stage.removals.empty()) << stage.sentence;
                EXPECT_NE(stage.sentence.find(" for the framed cell."), std::string::npos) << stage.sentence;
                EXPECT_FALSE(stage.reasons.empty());
            }
            enter(placement.cell, placement.digit);
        }
    }
    // The checks on removals sit in a loop that singles never enter, so the count shows that they
    // ran at all.
    EXPECT_GT(removalHints, 0) << "no puzzle needed more than singles: the test proves nothing";
}

TEST_F(Hints, TheGameIsGradedAtItsStartAndCountsAsHintedFromTheFirstHint)
{
    start(PuzzleKind::Classic, Difficulty::Hard, 21);
    // The grade is worked out again from the zones and givens, to be sure startPlay stored that of
    // this very puzzle.
    EXPECT_EQ(game.grade, solvePuzzle(game.puzzle.zones, game.puzzle.givens, false).grade);
    EXPECT_FALSE(game.helpUsed(HelpHint));
    // The key only names the command; the game is marked as helped by takeHint, when the hint is
    // really fetched.
    EXPECT_EQ(pressKey(game, KeyH).command, PlayCommand::Hint);
    EXPECT_FALSE(game.helpUsed(HelpHint)) << "asking is not yet seeing";
    const Hint hint = takeHint(game, PuzzleKind::Classic);
    EXPECT_EQ(hint.kind, HintKind::Step);
    EXPECT_TRUE(game.helpUsed(HelpHint));
    // Starting play on the same model must clear the mark, since the model outlives the game.
    startPlay(game, Difficulty::Hard);
    EXPECT_FALSE(game.helpUsed(HelpHint)) << "a new game starts unhinted";
}

TEST(TechniqueWords, EveryTechniqueHasTheTitleAPlayerReads)
{
    // The loop catches a technique added without a title. The count itself, one past the last,
    // must give an empty title and not read beyond the known ones.
    for (int t = 0; t < techniqueCount; ++t)
        EXPECT_STRNE(techniqueTitle(static_cast<Technique>(t)), "") << t;
    EXPECT_EQ(gradeLine(Technique::XWing), "Needs: X-Wing");
    EXPECT_EQ(gradeLine(Technique::HiddenSingle), "Needs: Hidden single");
    // The titles are C strings, so STREQ compares their text where EQ would compare pointers.
    EXPECT_STREQ(techniqueTitle(Technique::XYChain), "XY-Chain");
    EXPECT_STREQ(techniqueTitle(static_cast<Technique>(techniqueCount)), "");
}

TEST(TextWrap, BreaksAtSpacesWithinTheWidth)
{
    // Counting each character as one unit lets the widths be checked by hand, without a font.
    const auto width = [](const std::string& text) { return static_cast<int>(text.size()); };
    struct Case {
        const char* text;
        int maxWidth;
        std::vector<std::string> lines;
    };
    // The limit is inclusive: the 13 characters of "one two three" fit in 13 but break at 12. Runs
    // of spaces shrink to one, so "one two" fits in 7. A word wider than the limit stands whole on
    // its own line, and blank text gives no lines.
    const Case cases[] = {
        {"", 10, {}},
        {"   ", 10, {}},
        {"one two three", 13, {"one two three"}},
        {"one two three", 12, {"one two", "three"}},
        {"one  two   three", 7, {"one two", "three"}},
        {"a enormously long", 5, {"a", "enormously", "long"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapText(c.text, c.maxWidth, width), c.lines) << c.text << " in " << c.maxWidth;
}

} // namespace
