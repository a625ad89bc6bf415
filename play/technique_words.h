// Techniques and grades in the words a player reads: "Hidden single",
// "X-Wing", "XY-Chain", and the grade line of the play screen.
#pragma once

#include "puzzle/solving_step.h"

#include <string>

// "Naked single", "Locked candidates", "X-Wing", "Alternating chain", ...
const char* techniqueTitle(Technique technique);

// The play screen's grade line: "Needs: X-Wing".
std::string gradeLine(Technique grade);
