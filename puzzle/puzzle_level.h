// The level a puzzle from outside the game is played at, found from its
// grade and its givens by the table of levels.
#pragma once

#include "puzzle/levels.h"

// The hardest level graded by technique whose band holds the grade. A grade
// no such level holds goes by the count of givens among the levels whose
// givens are chosen by counts: the easiest whose puzzles may have as few
// givens (more than its minimumAbove), else the hardest of them.
Difficulty levelOfPuzzle(Technique grade, int givenCount);
