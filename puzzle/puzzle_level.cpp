// Finding a puzzle's level in the table of levels.
#include "puzzle/puzzle_level.h"

// Scans the graded levels downwards, so overlapping bands go to the harder level, then the counted
// levels upwards, remembering the last one passed in case the count is too low for all.
Difficulty levelOfPuzzle(Technique grade, int givenCount)
{
    for (int i = difficultyCount - 1; i >= 0; --i)
        if (levels[i].graded() && levels[i].grades.holds(grade))
            return levels[i].difficulty;
    int hardestCounted = -1;
    for (int i = 0; i < difficultyCount; ++i) {
        if (levels[i].graded())
            continue;
        if (givenCount > levels[i].givens.minimumAbove)
            return levels[i].difficulty;
        hardestCounted = i;
    }
    return hardestCounted >= 0 ? levels[hardestCounted].difficulty : levels[0].difficulty;
}
