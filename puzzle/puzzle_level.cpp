// Finding a puzzle's level in the table of levels.
#include "puzzle/puzzle_level.h"

namespace {

bool gradedByTechnique(const Level& level)
{
    return !level.grades.holds(Technique::Guess);
}

} // namespace

Difficulty levelOfPuzzle(Technique grade, int givenCount)
{
    for (int i = difficultyCount - 1; i >= 0; --i)
        if (gradedByTechnique(levels[i]) && levels[i].grades.holds(grade))
            return levels[i].difficulty;
    int hardestCounted = -1;
    for (int i = 0; i < difficultyCount; ++i) {
        if (gradedByTechnique(levels[i]))
            continue;
        if (givenCount > levels[i].givens.minimumAbove)
            return levels[i].difficulty;
        hardestCounted = i;
    }
    return hardestCounted >= 0 ? levels[hardestCounted].difficulty : levels[0].difficulty;
}
