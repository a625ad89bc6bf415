// The names of the techniques.
#include "puzzle/solving_step.h"

const char* techniqueName(Technique technique)
{
    static const char* const names[techniqueCount] = {
        "naked-single", "hidden-single", "locked-candidates", "naked-pair", "hidden-pair", "naked-triple",
        "hidden-triple", "naked-quad", "hidden-quad", "x-wing", "swordfish", "jellyfish",
        "xy-wing", "xyz-wing", "x-chain", "xy-chain", "alternating-chain", "guess",
    };
    const int index = static_cast<int>(technique);
    return index >= 0 && index < techniqueCount ? names[index] : "";
}
