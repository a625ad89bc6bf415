// The fixed parts of the saved game's record that its writer and its reader
// share (the layout itself is told in saved_game.cpp).
#pragma once

#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_model.h"

#include <cstddef>
#include <cstdint>

namespace saved_game {

const char magic[6] = {'U', 'G', 'S', 'A', 'V', 'E'};
// Version 1 kept no redo steps; version 2 adds them after the undo steps;
// version 3 adds where the puzzle came from after them, and makes the hint
// byte the help flags; version 4 adds the centre marks, the colours and the
// cells selected together, between the redo steps and the origin.
constexpr uint16_t firstVersion = 1;
constexpr uint16_t originVersion = 3;
constexpr uint16_t notationVersion = 4;
constexpr uint16_t version = 4;
constexpr std::size_t headerSize = sizeof magic + 2;
constexpr std::size_t choicesSize = 11;
constexpr std::size_t cellSize = 6;
constexpr std::size_t stepSize = 8;
constexpr std::size_t redoStepSize = 10;
constexpr std::size_t checksumSize = 4;
// The origin, the code's characters (all 0 without one), the daily day.
constexpr std::size_t originSize = 1 + codeLength + 4;
// A cell's or a step's centre marks (16 bits) and colour; the cells selected
// beside the selected one, a bit for each.
constexpr std::size_t notationEntrySize = 3;
constexpr std::size_t alsoSelectedSize = (cellCount + 7) / 8;
constexpr int lastColour = 9;
// Everything but the undo steps in the first version: header, choices,
// cells, step count, seal; the second adds a redo step count.
constexpr std::size_t fixedSize = headerSize + choicesSize + cellCount * cellSize + 4 + checksumSize;
constexpr uint16_t allMarks = 0x1FF;

} // namespace saved_game
