// Fuzz target: puzzle codes read from any bytes. A code that reads writes
// back to one that reads the same, and makes a puzzle whose givens its
// solution keeps; one that does not gives a reason.
#include "puzzle/puzzle_code.h"

#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    PuzzleCode code;
    std::string reason;
    if (!readPuzzleCode(text, code, reason)) {
        check(!reason.empty());
        return 0;
    }
    check(code.seed <= largestCodeSeed && isDifficulty(static_cast<int>(code.difficulty)));
    PuzzleCode again;
    check(readPuzzleCode(formatPuzzleCode(code), again, reason) && again == code);
    static PuzzleModel model;
    generateFromCode(code, model);
    for (int i = 0; i < cellCount; ++i)
        check(model.givens[i] == 0 || model.givens[i] == model.solution[i]);
    return 0;
}
