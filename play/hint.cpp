// Finding the hint: the wrong digits first, then the solver's next step on a
// candidate grid made from the board's digits.
#include "play/hint.h"

#include "puzzle/candidate_grid.h"
#include "puzzle/house_map.h"
#include "puzzle/step_finder.h"
#include "puzzle/step_sentence.h"

namespace {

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

Hint wrongDigitHint(const PuzzleModel& puzzle, const std::vector<int>& wrong)
{
    Hint hint;
    hint.kind = HintKind::WrongDigit;
    hint.changed.add(wrong.front());
    hint.sentence = "This " + digitText(puzzle.cells[wrong.front()].value)
                    + " is wrong: the solution has another digit in this cell.";
    const size_t others = wrong.size() - 1;
    if (others == 1)
        hint.sentence += " One more of your digits is wrong too.";
    else if (others > 1)
        hint.sentence += " " + std::to_string(others) + " more of your digits are wrong too.";
    return hint;
}

// After a step that only removed candidates: the steps that follow until one
// places a digit, the first placement of that one into `placement`. Answers
// how many removing steps came in between.
int stepsToPlacement(CandidateGrid& grid, const int32_t* solution, CellDigit& placement)
{
    int between = 0;
    SolvingStep next;
    while (findNextStep(grid, solution, next)) {
        if (!next.placements.empty()) {
            placement = next.placements.front();
            return between;
        }
        grid.apply(next);
        ++between;
    }
    placement = CellDigit{0, 0};
    return between;
}

// What the removal leads to, said after the step's own sentence.
std::string leadSentence(const CellDigit& placement, int between)
{
    const std::string digit = digitText(placement.digit);
    if (between == 0)
        return " That leaves " + digit + " for the framed cell.";
    if (between == 1)
        return " One more step like it then leaves " + digit + " for the framed cell.";
    return " " + std::to_string(between) + " more steps like it then leave " + digit + " for the framed cell.";
}

} // namespace

CellSet Hint::reasonCells() const
{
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
    for (int i = 0; i < cellCount; ++i)
        digits[i] = puzzle.cells[i].value;
    const HouseMap houses(puzzle.zones);
    CandidateGrid grid(houses, digits);
    SolvingStep step;
    Hint hint;
    if (!findNextStep(grid, puzzle.solution, step))
        return hint;
    hint.kind = HintKind::Step;
    hint.technique = step.technique;
    hint.reasons = step.pattern;
    hint.houses = step.houses;
    hint.sentence = describeStep(step, kind);
    if (!step.placements.empty()) {
        hint.placements = step.placements;
    } else {
        hint.removals = step.eliminations;
        grid.apply(step);
        CellDigit placement;
        const int between = stepsToPlacement(grid, puzzle.solution, placement);
        if (placement.digit != 0) {
            hint.placements.push_back(placement);
            hint.sentence += leadSentence(placement, between);
        }
    }
    for (const CellDigit& placement : hint.placements)
        hint.changed.add(placement.cell);
    return hint;
}
