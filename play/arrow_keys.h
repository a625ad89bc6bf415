// The arrow keys (the keypad's too) as steps of a selection on a board.
#pragma once

#include "base/kt_types.h"

// The step an arrow key moves a selection by: (-1, 0), (1, 0), (0, -1) or
// (0, 1); false (and no step) for any other key.
bool arrowStep(int code, KtPoint& step);
