// Why a single holds, as the last stage of a hint shows it: the digits on
// the board that rule out the rest, ringed, and the candidates the earlier
// stages took away, crossed out again. A naked single's digits are those its
// row, column and zone hold, which the stage then marks; a hidden single's
// are the fewest that keep its digit out of the other cells of its house.
#pragma once

#include "play/hint.h"
#include "puzzle/candidate_grid.h"
#include "puzzle/solving_step.h"

// `single` is the hint's placing step, the last of those from `start` on;
// `stage` is its stage. Other techniques add nothing.
void addSingleReasons(const CandidateGrid& start, const SolvingStep& single, HintStage& stage);
