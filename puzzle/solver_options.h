// The command line of umbergrid-solver: --steps, --generate KIND DIFFICULTY
// N [SEED] [--with-codes], --code CODE, --help and --version.
#pragma once

#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_model.h"

#include <cstdint>
#include <string>

enum class SolverAction {
    Solve,       // read puzzles from the standard input
    Generate,    // print generated puzzles
    ShowCode,    // print the puzzle of a code
    ShowHelp,    // print the usage and stop
    ShowVersion, // print the version and stop
    Refuse,      // a bad option or value: say why and stop with status 2
};

struct SolverCommand {
    SolverAction action = SolverAction::Solve;
    bool steps = false; // print every step before a puzzle's result
    PuzzleKind kind = PuzzleKind::Classic;
    Difficulty difficulty = Difficulty::Easy;
    uint64_t count = 0;
    bool seeded = false; // a seed was given; otherwise each run differs
    uint64_t seed = 0;
    bool withCodes = false; // print each generated puzzle's code after its line
    PuzzleCode code;        // for ShowCode
    std::string error; // one line, for Refuse
};

// Reads the arguments after the program name. Kinds classic, random, chaos
// and difficulties easy, normal, hard, expert, extreme in any letter case; N
// and SEED decimal. The first bad argument decides.
SolverCommand parseSolverCommand(int argc, const char* const* argv);

// The usage text for --help, ending in a newline.
const char* solverUsageText();
// "umbergrid-solver <version>".
const char* solverVersionText();
