// Finding the hint: the wrong digits first, then the solver's way to its
// next placement on a candidate grid made from the board's digits, told
// step by step.
#include "play/hint.h"

#include "play/single_reasons.h"
#include "puzzle/candidate_grid.h"
#include "puzzle/house_map.h"
#include "puzzle/needed_steps.h"
#include "puzzle/step_sentence.h"

namespace {

// Builds a hint as a list of stages leading to one answer. Wrong digits are looked for first and
// end the search, because the solving steps start from the board's digits and would build on the
// mistake. Otherwise the last step found gives the placements, and each step becomes a stage with
// its own sentence, the removing ones also saying what they lead to.
std::string digitText(int digit) { return std::string(1, static_cast<char>('0' + digit)); }

// The entered digits that are not the solution's, in reading order (row by
// row, left to right).
std::vector<int> wrongCells(const PuzzleModel& puzzle)
{
    std::vector<int> wrong;
    for (int y = 0; y < boardSize; ++y)
        for (int x = 0; x < boardSize; ++x) {
            const Cell& cell = puzzle.cell(x, y);
            if (!cell.given && cell.value != 0 && cell.value != puzzle.solution[cellIndex(x, y)])
                wrong.push_back(cellIndex(x, y));
        }
    return wrong;
}

// `wrong` must not be empty, as its first cell is the one shown. With three wrong digits the
// sentence names the first in reading order and adds that 2 more are wrong.
Hint wrongDigitHint(const PuzzleModel& puzzle, const std::vector<int>& wrong)
{
    Hint hint;
    hint.kind = HintKind::WrongDigit;
    hint.changed.add(wrong.front());
    HintStage stage;
    stage.sentence = "This " + digitText(puzzle.cells[wrong.front()].value)
                     + " is wrong: the solution has another digit in this cell.";
    const size_t others = wrong.size() - 1;
    if (others == 1)
        stage.sentence += " One more of your digits is wrong too.";
    else if (others > 1)
        stage.sentence += " " + std::to_string(others) + " more of your digits are wrong too.";
    hint.stages.push_back(std::move(stage));
    return hint;
}

// What a removing step leads to, said after its own sentence: `later`
// removing steps come before the placement.
std::string leadSentence(const CellDigit& placement, size_t later)
{
    const std::string digit = digitText(placement.digit);
    if (later == 0)
        return " That leaves " + digit + " for the framed cell.";
    if (later == 1)
        return " The next step then leaves " + digit + " for the framed cell.";
    return " " + std::to_string(later) + " more steps then leave " + digit + " for the framed cell.";
}

HintStage stageOf(const SolvingStep& step, PuzzleKind kind)
{
    HintStage stage;
    stage.technique = step.technique;
    stage.removals = step.eliminations;
    stage.reasons = step.pattern;
    stage.houses = step.houses;
    stage.sentence = describeStep(step, kind);
    return stage;
}

} // namespace

CellSet HintStage::reasonCells() const
{
    // A cell that is a reason with several digits is held once in the set.
    CellSet cells;
    for (const CellDigit& reason : reasons)
        cells.add(reason.cell);
    return cells;
}

Hint findHint(const PuzzleModel& puzzle, PuzzleKind kind)
{
    const std::vector<int> wrong = wrongCells(puzzle);
    if (!wrong.empty())
        return wrongDigitHint(puzzle, wrong);

    int32_t digits[cellCount];
    // Givens and the player's digits go in alike; the player's marks do not, so they have no
    // influence on the hint.
    for (int i = 0; i < cellCount; ++i)
        digits[i] = puzzle.cells[i].value;
    const HouseMap houses(puzzle.zones);
    const CandidateGrid grid(houses, digits);
    const std::vector<SolvingStep> steps = stepsToNextPlacement(grid, puzzle.solution);
    Hint hint;
    // Without a step the hint goes back with its default kind and no stages.
    if (steps.empty())
        return hint;
    hint.kind = HintKind::Step;
    const SolvingStep& placing = steps.back();
    hint.placements = placing.placements;
    for (const CellDigit& placement : hint.placements)
        hint.changed.add(placement.cell);
    // The placing step is told after the loop. With four steps, k = 0, 1, 2 leave 2, 1 and 0
    // removing steps still to come; the loop's bound also keeps this unsigned subtraction from
    // going below zero.
    for (size_t k = 0; k + 1 < steps.size(); ++k) {
        hint.stages.push_back(stageOf(steps[k], kind));
        hint.stages.back().sentence += leadSentence(placing.placements.front(), steps.size() - 2 - k);
    }
    hint.stages.push_back(stageOf(placing, kind));
    // Comes after the push, since it adds to the stage already in the list.
    addSingleReasons(grid, placing, hint.stages.back());
    return hint;
}
