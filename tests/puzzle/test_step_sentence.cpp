// Tests of the sentences that explain a step: each names the technique, the
// digits and the kind of house, and a Classic zone is a box.
#include "puzzle/step_sentence.h"

#include "puzzle/house_map.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a step by hand, so the sentences are tested without a board or a search. The digits are a
// mask with bit d - 1 for digit d: 0x42 has bits 1 and 6 set and stands for 2 and 7.
SolvingStep stepOf(Technique technique, std::vector<CellDigit> placements, std::vector<CellDigit> eliminations,
                   std::vector<CellDigit> pattern, std::vector<uint8_t> houses, unsigned digits)
{
    SolvingStep step;
    step.technique = technique;
    step.placements = std::move(placements);
    step.eliminations = std::move(eliminations);
    step.pattern = std::move(pattern);
    step.houses = std::move(houses);
    step.digits = digits;
    return step;
}

// The order inside the lists carries meaning. For locked candidates the first house is where the
// digit is confined and the second is where it is removed; the X-wing names its two rows before
// its two columns; the XY-wing pattern starts with both candidates of the middle cell, 3 and 8,
// and the wings follow, sharing the 5. The hidden triple lists a single pattern entry and still
// speaks of three cells, so that number does not come from the length of the pattern.
TEST(StepSentence, EachTechniqueToldInPlainWords)
{
    const struct {
        SolvingStep step;
        // Chooses the word for a zone: "box" for Classic, "zone" in the Random and Chaos cases.
        PuzzleKind kind;
        // The complete expected text, so any change of wording or punctuation must be repeated
        // here.
        const char* sentence;
    } cases[] = {
        {stepOf(Technique::HiddenSingle, {{10, 4}}, {}, {{10, 4}}, {columnHouse(1)}, 1u << 3), PuzzleKind::Classic,
         "Hidden single: 4 fits nowhere else in this column."},
        {stepOf(Technique::NakedSingle, {{10, 7}}, {}, {{10, 7}}, {}, 1u << 6), PuzzleKind::Random,
         "Naked single: this cell can only hold 7."},
        {stepOf(Technique::LockedCandidates, {}, {{30, 3}}, {{0, 3}, {9, 3}}, {zoneHouse(1), rowHouse(0)}, 1u << 2),
         PuzzleKind::Classic,
         "Locked candidates: in this box, 3 fits only where it meets this row, so 3 goes nowhere else in the row."},
        {stepOf(Technique::HiddenSingle, {{10, 4}}, {}, {{10, 4}}, {zoneHouse(5)}, 1u << 3), PuzzleKind::Chaos,
         "Hidden single: 4 fits nowhere else in this zone."},
        {stepOf(Technique::NakedPair, {}, {{18, 2}}, {{0, 2}, {0, 7}, {9, 2}, {9, 7}}, {rowHouse(0)}, 0x42u),
         PuzzleKind::Classic,
         "Naked pair: these two cells of this row hold only 2 and 7 between them, so no other cell of the row can "
         "hold 2 or 7."},
        {stepOf(Technique::HiddenTriple, {}, {{0, 5}}, {{0, 1}}, {zoneHouse(2)}, 0x89u), PuzzleKind::Random,
         "Hidden triple: 1, 4 and 8 fit only in these three cells of this zone, so those cells hold nothing else."},
        {stepOf(Technique::XWing, {}, {{20, 5}}, {{1, 5}}, {rowHouse(0), rowHouse(4), columnHouse(1), columnHouse(6)},
                1u << 4),
         PuzzleKind::Classic,
         "X-wing: in these two rows, 5 fits only in the same two columns, so no other cell of those columns can "
         "hold 5."},
        {stepOf(Technique::XYWing, {}, {{0, 5}}, {{40, 3}, {40, 8}, {4, 3}, {4, 5}, {36, 8}, {36, 5}}, {}, 0x94u),
         PuzzleKind::Classic,
         "XY-wing: this cell holds 3 or 8; either way one of the two cells it sees holds 5, so no cell that sees "
         "both of them can hold 5."},
        {stepOf(Technique::XChain, {}, {{12, 6}}, {{1, 6}, {6, 6}, {42, 6}, {38, 6}}, {}, 1u << 5), PuzzleKind::Classic,
         "X-chain: along this chain of 6s, if the first cell is not 6 the last one is, so no cell that sees both "
         "ends can hold 6."},
        {stepOf(Technique::Guess, {{3, 5}}, {}, {{3, 5}, {3, 6}}, {}, 0x30u), PuzzleKind::Classic,
         "Guess: no technique applies, so try 5 in this cell, which has the fewest candidates."},
    };
    // Uses EXPECT rather than ASSERT, so one wrong sentence does not hide the others.
    for (const auto& c : cases)
        EXPECT_EQ(describeStep(c.step, c.kind), c.sentence);
}

} // namespace
