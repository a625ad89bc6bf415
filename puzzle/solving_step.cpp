// The names of the techniques: the program's and the player's.
#include "puzzle/solving_step.h"

namespace {

// Keeps both names of a technique in one table indexed by the enumeration's value. The two public
// lookups share wordsOf, which checks the range, and they answer an empty string instead of null
// for a value outside it.
struct TechniqueWords {
    const char* name;  // lowercase and hyphenated
    const char* title; // as a player reads it
};

// Position is the only link to Technique, so the rows must keep its order and a new technique
// needs its row at the same place. The array size rejects surplus rows but not a missing one.
const TechniqueWords techniqueWords[techniqueCount] = {
    {"naked-single", "Naked single"},
    {"hidden-single", "Hidden single"},
    {"locked-candidates", "Locked candidates"},
    {"naked-pair", "Naked pair"},
    {"hidden-pair", "Hidden pair"},
    {"naked-triple", "Naked triple"},
    {"hidden-triple", "Hidden triple"},
    {"naked-quad", "Naked quad"},
    {"hidden-quad", "Hidden quad"},
    {"x-wing", "X-Wing"},
    {"swordfish", "Swordfish"},
    {"jellyfish", "Jellyfish"},
    {"xy-wing", "XY-Wing"},
    {"xyz-wing", "XYZ-Wing"},
    {"x-chain", "X-Chain"},
    {"xy-chain", "XY-Chain"},
    {"alternating-chain", "Alternating chain"},
    {"guess", "Guessing"},
};

const TechniqueWords* wordsOf(Technique technique)
{
    const int index = static_cast<int>(technique);
    return index >= 0 && index < techniqueCount ? &techniqueWords[index] : nullptr;
}

} // namespace

const char* techniqueName(Technique technique)
{
    const TechniqueWords* words = wordsOf(technique);
    return words ? words->name : "";
}

const char* techniqueTitle(Technique technique)
{
    const TechniqueWords* words = wordsOf(technique);
    return words ? words->title : "";
}
