// The sentence of each technique.
#include "puzzle/step_sentence.h"

#include "puzzle/house_map.h"

namespace {

// Turns a step into one English sentence. describeStep chooses a builder by technique, and the
// builders take digits, houses and cells from fixed positions in the step, so the finders'
// ordering of houses and pattern decides whether the sentence is true. Where they read with at(),
// a missing entry throws std::out_of_range. The words here are indexed by a count, which must stay
// within 0 to 4.
const char* const countWords[5] = {"no", "one", "two", "three", "four"};

// Works for a single decimal digit only, as it adds to the character '0'.
std::string digitText(int digit) { return std::string(1, static_cast<char>('0' + digit)); }

// "5", "2 and 7", "1, 4 and 8" (or "2 or 7" with `joint` "or").
std::string digitList(unsigned digits, const char* joint = "and")
{
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (!(digits & 1u << (d - 1)))
            continue;
        // Clearing each digit as it is written shows when the last one is reached. For 1, 4 and 8
        // the mask still holds 8 at the 4, which gets a comma, and is empty at the 8, which gets
        // the joining word.
        digits &= ~(1u << (d - 1));
        if (!text.empty())
            text += digits == 0 ? std::string(" ") + joint + " " : ", ";
        text += digitText(d);
    }
    return text;
}

// The result indexes countWords in subsetSentence, so a subset may have at most four digits.
int digitCount(unsigned digits) { return __builtin_popcount(digits); }

std::string houseWord(int house, PuzzleKind kind, bool plural = false)
{
    switch (houseKind(house)) {
    case HouseKind::Row:
        return plural ? "rows" : "row";
    case HouseKind::Column:
        return plural ? "columns" : "column";
    case HouseKind::Zone:
    default:
        // Only the classic zones are 3 x 3 boxes; the other kinds have irregular ones.
        if (kind == PuzzleKind::Classic)
            return plural ? "boxes" : "box";
        return plural ? "zones" : "zone";
    }
}

// A subset has as many cells as digits, so one count serves for both. Digits 2 and 7 are the mask
// 2 + 64 = 66, which gives "two" and "2 and 7". A naked subset clears its digits from the rest of
// the house, a hidden one clears other digits from its own cells, hence the two wordings.
std::string subsetSentence(const SolvingStep& step, PuzzleKind kind, const char* name, bool naked)
{
    const unsigned digits = step.digits;
    const std::string count = countWords[digitCount(digits)];
    const std::string house = houseWord(step.houses.at(0), kind);
    if (naked)
        return std::string(name) + ": these " + count + " cells of this " + house + " hold only "
               + digitList(digits) + " between them, so no other cell of the " + house + " can hold "
               + digitList(digits, "or") + ".";
    return std::string(name) + ": " + digitList(digits) + " fit only in these " + count + " cells of this " + house
           + ", so those cells hold nothing else.";
}

std::string fishSentence(const SolvingStep& step, PuzzleKind kind, const char* name)
{
    // The houses are the base lines followed by equally many cover lines. An X-wing has four, so
    // the size is 2, entry 0 names the kind of the base lines and entry 2 that of the cover lines.
    const int size = static_cast<int>(step.houses.size()) / 2;
    const std::string digit = digitList(step.digits);
    const std::string count = countWords[size];
    return std::string(name) + ": in these " + count + " " + houseWord(step.houses.at(0), kind, true) + ", " + digit
           + " fits only in the same " + count + " " + houseWord(step.houses.at(size), kind, true)
           + ", so no other cell of those " + houseWord(step.houses.at(size), kind, true) + " can hold " + digit + ".";
}

// The digits of the pattern's first cell.
unsigned firstCellDigits(const SolvingStep& step)
{
    // The pivot comes first in the pattern, so this collects its digits. Candidates of that cell
    // are picked up wherever they stand in the list.
    unsigned digits = 0;
    for (const CellDigit& candidate : step.pattern)
        if (candidate.cell == step.pattern.at(0).cell)
            digits |= 1u << (candidate.digit - 1);
    return digits;
}

// The first elimination speaks for all of them, which suits a wing because it removes one digit
// only.
std::string removedDigit(const SolvingStep& step) { return digitText(step.eliminations.at(0).digit); }

std::string wingSentence(const SolvingStep& step, bool withPivot)
{
    const std::string removed = removedDigit(step);
    // In an XY-wing the pivot lacks the removed digit, so the two outer cells alone carry it. In
    // an XYZ-wing the pivot can hold it as well, and a cell must see all three to lose it.
    if (!withPivot)
        return "XY-wing: this cell holds " + digitList(firstCellDigits(step), "or")
               + "; either way one of the two cells it sees holds " + removed
               + ", so no cell that sees both of them can hold " + removed + ".";
    return "XYZ-wing: this cell holds " + digitList(firstCellDigits(step), "or") + ", and each choice puts " + removed
           + " into it or into one of the two cells it sees, so no cell that sees all three can hold " + removed + ".";
}

// "X-chain: along this chain of 6s, if the first cell is not 6 the last one
// is, so ..."
std::string chainSentence(const SolvingStep& step, const std::string& links)
{
    // The two ends are read without a check, so the pattern must not be empty and must run from
    // one end of the chain to the other.
    const CellDigit& first = step.pattern.front();
    const CellDigit& last = step.pattern.back();
    const std::string start = links + ", if the first cell is not " + digitText(first.digit) + " the last one ";
    // At least one end is true in either case. With equal digits that bars the digit from cells
    // seeing both ends; with different digits the sentence stays general, since what goes depends
    // on both.
    if (first.digit == last.digit)
        return start + "is, so no cell that sees both ends can hold " + digitText(first.digit) + ".";
    return start + "is " + digitText(last.digit) + ", so a candidate that would rule out both ends goes.";
}

std::string singleSentence(const SolvingStep& step, PuzzleKind kind)
{
    // Singles and guesses each place one digit, so the first placement is the whole result.
    const std::string digit = digitText(step.placements.at(0).digit);
    switch (step.technique) {
    case Technique::NakedSingle:
        return "Naked single: this cell can only hold " + digit + ".";
    case Technique::HiddenSingle:
        return "Hidden single: " + digit + " fits nowhere else in this " + houseWord(step.houses.at(0), kind) + ".";
    case Technique::Guess:
    default:
        return "Guess: no technique applies, so try " + digit + " in this cell, which has the fewest candidates.";
    }
}

std::string lockedSentence(const SolvingStep& step, PuzzleKind kind)
{
    const std::string digit = digitList(step.digits);
    // The order matters: entry 0 is the house that confines the digit, entry 1 the one that loses
    // it elsewhere. Swapping them would state the reverse deduction.
    const std::string other = houseWord(step.houses.at(1), kind);
    return "Locked candidates: in this " + houseWord(step.houses.at(0), kind) + ", " + digit
           + " fits only where it meets this " + other + ", so " + digit + " goes nowhere else in the " + other + ".";
}

} // namespace

std::string describeStep(const SolvingStep& step, PuzzleKind kind)
{
    switch (step.technique) {
    case Technique::NakedSingle:
    case Technique::HiddenSingle:
    case Technique::Guess:
        return singleSentence(step, kind);
    case Technique::LockedCandidates:
        return lockedSentence(step, kind);
    case Technique::NakedPair:
        return subsetSentence(step, kind, "Naked pair", true);
    case Technique::NakedTriple:
        return subsetSentence(step, kind, "Naked triple", true);
    case Technique::NakedQuad:
        return subsetSentence(step, kind, "Naked quad", true);
    case Technique::HiddenPair:
        return subsetSentence(step, kind, "Hidden pair", false);
    case Technique::HiddenTriple:
        return subsetSentence(step, kind, "Hidden triple", false);
    case Technique::HiddenQuad:
        return subsetSentence(step, kind, "Hidden quad", false);
    case Technique::XWing:
        return fishSentence(step, kind, "X-wing");
    case Technique::Swordfish:
        return fishSentence(step, kind, "Swordfish");
    case Technique::Jellyfish:
        return fishSentence(step, kind, "Jellyfish");
    case Technique::XYWing:
        return wingSentence(step, false);
    case Technique::XYZWing:
        return wingSentence(step, true);
    case Technique::XChain:
        // An X-chain follows a single digit, so the list is just that digit and reads as "6s".
        return chainSentence(step, "X-chain: along this chain of " + digitList(step.digits) + "s");
    case Technique::XYChain:
        return chainSentence(step, "XY-chain: along this chain of two-candidate cells");
    case Technique::AlternatingChain:
        return chainSentence(step, "Alternating chain: along this chain");
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here. Leaving
    // out a default lets compilers warn when a new technique has no case.
    return "";
}
