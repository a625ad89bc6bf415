// umbergrid-solver: solves and grades puzzles read from the standard input,
// one a line, or prints puzzles of the game's generator, with their codes
// when asked, or the puzzle of a code.
#include "base/utilities.h"
#include "puzzle/logic_solver.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_generator.h"
#include "puzzle/puzzle_line.h"
#include "puzzle/solver_options.h"
#include "puzzle/solver_report.h"

#include <cstdio>
#include <random>
#include <string>

namespace {

void printLine(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// The answer to one input line, its steps first when asked for.
void answer(const std::string& line, LineRead read, bool steps)
{
    if (read == LineRead::TooLong) {
        printLine("invalid wrong length: more than " + std::to_string(longestPuzzleLine) + " characters");
        return;
    }
    const PuzzleLine puzzle = parsePuzzleLine(line);
    if (!puzzle.valid) {
        printLine("invalid " + puzzle.reason);
        return;
    }
    const SolveReport report = solvePuzzle(puzzle.zones, puzzle.givens, steps);
    for (const SolvingStep& step : report.steps)
        printLine(stepLine(step));
    printLine(resultLine(report));
}

void solveInput(bool steps)
{
    std::string line;
    LineRead read;
    while ((read = readPuzzleLine(stdin, line)) != LineRead::End) {
        answer(line, read, steps);
        std::fflush(stdout); // a program feeding lines one by one gets each answer at once
    }
}

void generate(const SolverCommand& command)
{
    seedRandom(command.seeded ? command.seed : std::random_device()());
    static PuzzleModel model;
    for (uint64_t n = 0; n < command.count; ++n) {
        if (!command.withCodes) {
            PuzzleGenerator(model, command.kind, command.difficulty, randomBelow).generate();
            printLine(formatPuzzleLine(model.givens, model.zones));
            continue;
        }
        const PuzzleCode code = newPuzzleCode(command.kind, command.difficulty);
        generateFromCode(code, model);
        printLine(formatPuzzleLine(model.givens, model.zones) + " " + formatPuzzleCode(code));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const SolverCommand command = parseSolverCommand(argc, argv);
    switch (command.action) {
    case SolverAction::ShowHelp:
        std::fputs(solverUsageText(), stdout);
        return 0;
    case SolverAction::ShowVersion:
        std::puts(solverVersionText());
        return 0;
    case SolverAction::Refuse:
        std::fprintf(stderr, "umbergrid-solver: %s\n", command.error.c_str());
        return 2;
    case SolverAction::Generate:
        generate(command);
        return 0;
    case SolverAction::ShowCode: {
        static PuzzleModel model;
        generateFromCode(command.code, model);
        printLine(formatPuzzleLine(model.givens, model.zones));
        return 0;
    }
    case SolverAction::Solve:
        solveInput(command.steps);
        return 0;
    }
    return 0;
}
