// The player's words for every technique.
#include "play/technique_words.h"

const char* techniqueTitle(Technique technique)
{
    static const char* const titles[techniqueCount] = {
        "Naked single", "Hidden single", "Locked candidates", "Naked pair", "Hidden pair", "Naked triple",
        "Hidden triple", "Naked quad", "Hidden quad", "X-Wing", "Swordfish", "Jellyfish",
        "XY-Wing", "XYZ-Wing", "X-Chain", "XY-Chain", "Alternating chain", "Guessing",
    };
    const int index = static_cast<int>(technique);
    return index >= 0 && index < techniqueCount ? titles[index] : "";
}

std::string gradeLine(Technique grade)
{
    return std::string("Needs: ") + techniqueTitle(grade);
}
