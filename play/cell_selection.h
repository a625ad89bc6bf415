// The cells the player has selected: the one cell a click or an arrow
// selects, or several, added and taken away by Ctrl+click, gathered by a
// drag or by Shift+arrows. The selected cell the keys move on from is the
// model's selectedCell; the others are kept beside it.
#pragma once

#include "play/game_model.h"

#include <vector>

// Every selected cell, selectedCell first, the others column by column;
// none without a selection.
std::vector<KtPoint> selectedCells(const GameModel& state);
bool isSelected(const GameModel& state, int x, int y);
// Only the cell stays selected ((-1, -1): none).
void selectOnly(GameModel& state, KtPoint cell);
// Ctrl+click: an unselected cell joins the selection and becomes the one
// the keys move on from; a selected one leaves it.
void switchSelected(GameModel& state, KtPoint cell);
// A drag or Shift+arrow reaching the cell: it joins the selection, which
// keeps the cells selected so far, and the keys move on from it.
void extendSelection(GameModel& state, KtPoint cell);
