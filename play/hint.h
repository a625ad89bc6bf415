// The hint of a game in play: a wrong digit the player entered, or else the
// next digit a logical solver places from the digits on the board
// (candidates worked out from those digits, not from the player's marks),
// with the steps that digit needs. Each step is one stage of the hint: the
// candidates it takes away, the candidates and houses that show why, and
// one plain sentence; the last stage places the digit. A hint changes
// nothing on the board.
#pragma once

#include "puzzle/cell_set.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/solving_step.h"

#include <cstdint>
#include <string>
#include <vector>

enum class HintKind : uint8_t {
    WrongDigit, // an entered digit differs from the solution
    Step,       // the solver's next placement and the steps it needs
    None,       // nothing to hint: the board is full and right
};

// One step of a hint, or the wrong digit's one stage.
struct HintStage {
    Technique technique = Technique::NakedSingle;
    // The candidates the step takes away.
    std::vector<CellDigit> removals;
    // The candidates (or, in a filled cell, the digit) and the houses (house_map.h
    // numbers) the step rests on.
    std::vector<CellDigit> reasons;
    std::vector<uint8_t> houses;
    std::string sentence;

    // The cells of the reasons.
    CellSet reasonCells() const;
};

struct Hint {
    HintKind kind = HintKind::None;
    // The cell the hint is about: the wrong digit's cell, or the cell the
    // last stage fills, with its digit.
    CellSet changed;
    std::vector<CellDigit> placements;
    // Shown in turn; one for a wrong digit, none when there is nothing to hint.
    std::vector<HintStage> stages;
};

// The hint for the board as it stands. The first entered digit (in board
// order) that is not the solution's is named; otherwise the solver's next
// placement is told, after the removing steps it needs, since candidates are
// worked out afresh every time and a removal alone would be hinted again
// and again. Of the removing steps only those the placement rests on are
// shown, each with only the removals that matter. A single's last stage
// rings the digits that rule out the rest: for a naked single the digits of
// its row, column and zone that its cell cannot hold, for a hidden single
// those that keep the digit out of the other cells of its house.
Hint findHint(const PuzzleModel& puzzle, PuzzleKind kind);
