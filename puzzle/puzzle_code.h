// Puzzle codes: a short text that names a generated puzzle by the code's
// version, the kind, the level and the generator's seed, so that the same
// code makes the same puzzle on any machine. Nine characters of the
// alphabet 0-9 A-Z without I, L, O and U, the last a check character,
// written in two groups ("K3QJ-7WM2C"); read in any letter case with spaces
// and hyphens ignored, O as 0 and I or L as 1.
#pragma once

#include "puzzle/puzzle_generator.h"
#include "puzzle/puzzle_model.h"

#include <cstdint>
#include <string>
#include <string_view>

// The code version the game writes; a later version keeps making the
// puzzles of every earlier one.
constexpr int currentCodeVersion = 1;
// Seeds run from 0 to this, both included.
constexpr uint32_t largestCodeSeed = (1u << 30) - 1;
// The characters of a code without its hyphen.
constexpr std::size_t codeLength = 9;

struct PuzzleCode {
    int version = currentCodeVersion;
    PuzzleKind kind = PuzzleKind::Classic;
    Difficulty difficulty = Difficulty::Easy;
    uint32_t seed = 0; // 0 ... largestCodeSeed
};

bool operator==(const PuzzleCode& a, const PuzzleCode& b);

// The code as it is shown: four characters, a hyphen and five.
std::string formatPuzzleCode(const PuzzleCode& code);

// Whether the text, without spaces and hyphens, has the shape of a code:
// nine characters of the alphabet (as read). A text of that shape is read
// as a code and nothing else.
bool looksLikePuzzleCode(std::string_view text);

// Reads a code. False with the reason, in a few words, for a text that is
// not one: the wrong shape, a check character that does not fit (a
// mistyped character), a version, kind or level this game does not know.
bool readPuzzleCode(std::string_view text, PuzzleCode& code, std::string& reason);

// A fresh code of the current version for the kind and level, its seed
// drawn from the program's random sequence.
PuzzleCode newPuzzleCode(PuzzleKind kind, Difficulty difficulty);

// Generates the code's puzzle on the model (zones, solution, givens; the
// cells are left to loadPuzzle()). The calling thread's random sequence goes
// on afterwards as freshly as before. A watch (see PuzzleGenerator) counts
// the puzzles tried and may stop the search: false then, the model
// unfinished.
bool generateFromCode(const PuzzleCode& code, PuzzleModel& model, GenerationWatch* watch = nullptr);
