// The techniques of a logical solve, from easiest to hardest.
#pragma once

#include <cstdint>

// The techniques from easiest to hardest; a puzzle's grade is the hardest
// one its solve needed.
enum class Technique : uint8_t {
    NakedSingle,
    HiddenSingle,
    LockedCandidates,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    Jellyfish,
    XYWing,
    XYZWing,
    XChain,
    XYChain,
    AlternatingChain,
    Guess,
};
constexpr int techniqueCount = static_cast<int>(Technique::Guess) + 1;
