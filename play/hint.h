// The hint of a game in play: a wrong digit the player entered, or else the
// next step a logical solver takes from the digits on the board (candidates
// worked out from those digits, not from the player's marks), with the cells
// it changes, the candidates and houses that show why, and one plain
// sentence. A hint changes nothing on the board.
#pragma once

#include "puzzle/cell_set.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/solving_step.h"

#include <cstdint>
#include <string>
#include <vector>

enum class HintKind : uint8_t {
    WrongDigit, // an entered digit differs from the solution
    Step,       // the solver's next step
    None,       // nothing to hint: the board is full and right
};

struct Hint {
    HintKind kind = HintKind::None;
    Technique technique = Technique::NakedSingle; // of the step shown
    // The cells the hint is about: the wrong digit's cell, or the cell the
    // step (or the steps it leads to) fills, with its digit.
    CellSet changed;
    std::vector<CellDigit> placements;
    // The candidates the step takes away, when it only removes candidates.
    std::vector<CellDigit> removals;
    // The candidates and houses (house_map.h numbers) the step rests on.
    std::vector<CellDigit> reasons;
    std::vector<uint8_t> houses;
    std::string sentence;

    // The cells of the reasons.
    CellSet reasonCells() const;
};

// The hint for the board as it stands. The first entered digit (in board
// order) that is not the solution's is named; otherwise the solver's next
// step is told. A step that only removes candidates is shown with the cell
// it leads to filling, since candidates are worked out afresh every time
// and the removal alone would be hinted again and again.
Hint findHint(const PuzzleModel& puzzle, PuzzleKind kind);
