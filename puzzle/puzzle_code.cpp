// Puzzle codes: forty bits (version, kind, level, seed) in eight characters
// of five bits each, then a CRC-5 of the forty bits as the check character,
// which catches any one mistyped character.
#include "puzzle/puzzle_code.h"

#include "base/utilities.h"
#include "puzzle/puzzle_generator.h"

namespace {

constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int payloadSymbols = static_cast<int>(codeLength) - 1;
constexpr int payloadBits = 5 * payloadSymbols;

// The value 0-31 of a character as read, -1 for one outside the alphabet.
int symbolValue(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O')
        c = '0';
    else if (c == 'I' || c == 'L')
        c = '1';
    for (int v = 0; v < 32; ++v)
        if (alphabet[v] == c)
            return v;
    return -1;
}

// The text without spaces and hyphens, or "" when a character outside the
// alphabet or more than a code's characters stand in it.
std::string symbolsOf(std::string_view text)
{
    std::string symbols;
    for (const char c : text) {
        if (c == ' ' || c == '-' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (symbolValue(c) < 0 || symbols.size() == codeLength)
            return "";
        symbols.push_back(c);
    }
    return symbols;
}

// CRC-5 (x^5 + x^2 + 1) of the payload's bits, highest first.
int checkValue(uint64_t payload)
{
    unsigned crc = 0;
    for (int bit = payloadBits - 1; bit >= 0; --bit) {
        const unsigned in = static_cast<unsigned>(payload >> bit & 1);
        const unsigned top = crc >> 4 & 1;
        crc = (crc << 1) & 0x1F;
        if (top ^ in)
            crc ^= 0x05;
    }
    return static_cast<int>(crc);
}

uint64_t payloadOf(const PuzzleCode& code)
{
    return static_cast<uint64_t>(code.version & 0xF) << 36 | static_cast<uint64_t>(static_cast<int>(code.kind) & 3) << 34
           | static_cast<uint64_t>(static_cast<int>(code.difficulty) & 0xF) << 30 | (code.seed & largestCodeSeed);
}

// A draw of `bits` bits (at most 30) from the program's random sequence.
uint32_t randomBits(int bits)
{
    const int low = bits / 2;
    const uint32_t high = static_cast<uint32_t>(randomBelow(1 << (bits - low)));
    return high << low | static_cast<uint32_t>(randomBelow(1 << low));
}

} // namespace

bool operator==(const PuzzleCode& a, const PuzzleCode& b)
{
    return a.version == b.version && a.kind == b.kind && a.difficulty == b.difficulty && a.seed == b.seed;
}

std::string formatPuzzleCode(const PuzzleCode& code)
{
    const uint64_t payload = payloadOf(code);
    std::string text;
    for (int k = payloadSymbols - 1; k >= 0; --k) {
        text.push_back(alphabet[payload >> (5 * k) & 0x1F]);
        if (k == payloadSymbols - 4)
            text.push_back('-');
    }
    text.push_back(alphabet[checkValue(payload)]);
    return text;
}

bool looksLikePuzzleCode(std::string_view text)
{
    return symbolsOf(text).size() == codeLength;
}

bool readPuzzleCode(std::string_view text, PuzzleCode& code, std::string& reason)
{
    const std::string symbols = symbolsOf(text);
    if (symbols.size() != codeLength) {
        reason = "not a puzzle code (nine characters 0-9 and A-Z)";
        return false;
    }
    uint64_t payload = 0;
    for (int k = 0; k < payloadSymbols; ++k)
        payload = payload << 5 | static_cast<uint64_t>(symbolValue(symbols[k]));
    if (symbolValue(symbols[payloadSymbols]) != checkValue(payload)) {
        reason = "the code is mistyped (its check character does not fit)";
        return false;
    }
    const int version = static_cast<int>(payload >> 36);
    const int kind = static_cast<int>(payload >> 34 & 3);
    const int level = static_cast<int>(payload >> 30 & 0xF);
    if (version < 1 || version > currentCodeVersion) {
        reason = "the code is of a later version of the game";
        return false;
    }
    if (kind > static_cast<int>(PuzzleKind::Chaos) || !isDifficulty(level)) {
        reason = "the code names a kind or level this version does not have";
        return false;
    }
    code.version = version;
    code.kind = static_cast<PuzzleKind>(kind);
    code.difficulty = static_cast<Difficulty>(level);
    code.seed = static_cast<uint32_t>(payload & largestCodeSeed);
    return true;
}

PuzzleCode newPuzzleCode(PuzzleKind kind, Difficulty difficulty)
{
    PuzzleCode code;
    code.kind = kind;
    code.difficulty = difficulty;
    code.seed = randomBits(30);
    return code;
}

// Version 1: the program's random sequence seeded with the seed, and the
// generator of the kind and level on it.
bool generateFromCode(const PuzzleCode& code, PuzzleModel& model, GenerationWatch* watch)
{
    const uint64_t goOn = static_cast<uint64_t>(randomBits(30)) << 30 | randomBits(30);
    seedRandom(code.seed);
    const bool made = PuzzleGenerator(model, code.kind, code.difficulty, randomBelow, watch).generate();
    seedRandom(goOn);
    return made;
}
