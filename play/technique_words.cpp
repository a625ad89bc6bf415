// The play screen's grade line.
#include "play/technique_words.h"

std::string gradeLine(Technique grade)
{
    return std::string("Needs: ") + techniqueTitle(grade);
}
