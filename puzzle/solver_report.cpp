// Formatting steps and results as lines.
#include "puzzle/solver_report.h"

#include "puzzle/puzzle_line.h"

// Builds the output lines, without their newline, from a step or a report. Cells are numbered
// column by column, so the remainder gives the row and the quotient the column: cell 38 has 38 % 9
// + 1 = 3 and 38 / 9 + 1 = 5, hence "r3c5". Step lines name placements before eliminations.
std::string cellName(int cell)
{
    const int row = cell % boardSize + 1, column = cell / boardSize + 1;
    return "r" + std::to_string(row) + "c" + std::to_string(column);
}

std::string stepLine(const SolvingStep& step)
{
    std::string line = std::string("step ") + techniqueName(step.technique);
    for (const CellDigit& placement : step.placements)
        line += " " + cellName(placement.cell) + "=" + std::to_string(placement.digit);
    for (const CellDigit& elimination : step.eliminations)
        line += " " + cellName(elimination.cell) + "-" + std::to_string(elimination.digit);
    return line;
}

std::string resultLine(const SolveReport& report)
{
    switch (report.outcome) {
    case SolveOutcome::Solved:
        return std::string("solved ") + techniqueName(report.grade) + " " + formatGrid(report.solution);
    case SolveOutcome::SeveralSolutions:
        return "several-solutions";
    // An outcome outside the enumeration is reported like this one.
    case SolveOutcome::NoSolution:
    default:
        return "no-solution";
    }
}
