// The pictures of the hint: the card its sentence is written on, the marks
// it lays on the board (the cell it is about, the cells and houses that
// prove the step, a candidate of the proof and a candidate removed), and the
// line under the solved banner of a hinted game.
#pragma once

#include <string>

// Writes every hint picture into folder; false on a failure.
bool writeHintPieces(const std::string& folder);
