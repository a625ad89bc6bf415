// The play screen's grade in the words a player reads (the techniques'
// titles come with the solver: techniqueTitle).
#pragma once

#include "puzzle/solving_step.h"

#include <string>

// The play screen's grade line: "Needs: X-Wing".
std::string gradeLine(Technique grade);
