// One step of the play screen's undo history: a cell and the selection as
// they were before a click, in a singly linked stack, newest first.
#pragma once

#include "base/kt_types.h"

#include <cstdint>

struct UndoStep {
    int32_t x;          // column of the cell
    int32_t y;          // row of the cell
    int8_t value;       // the cell's value before the click
    bool marks[9];      // the cell's marks before the click
    KtPoint selection;  // the selected cell before the click
    UndoStep* next;     // the next older step, or null
};
