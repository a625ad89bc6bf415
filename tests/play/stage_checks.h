// Whether a stage of a hint holds on a grid of candidates, checked from each
// technique's own definition, apart from the solver: the pattern it shows
// is there, the candidates it rests on are gone, and each removal it makes
// follows.
#pragma once

#include "play/hint.h"
#include "puzzle/candidate_grid.h"

bool stageHolds(const CandidateGrid& grid, const HintStage& stage);
