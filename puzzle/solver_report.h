// The lines umbergrid-solver prints: a step as "step TECHNIQUE EFFECT...",
// with rRcC=D for a placement and rRcC-D for a removed candidate (rows and
// columns from 1), and a result as "solved GRADE SOLUTION",
// "several-solutions" or "no-solution".
#pragma once

#include "puzzle/logic_solver.h"
#include "puzzle/solving_step.h"

#include <string>

// "r3c5" for the cell in the third row, fifth column.
std::string cellName(int cell);
std::string stepLine(const SolvingStep& step);
std::string resultLine(const SolveReport& report);
