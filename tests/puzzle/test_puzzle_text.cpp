// Tests of reading a puzzle from pasted text: every layout a player may
// paste lands on the same cells, every refusal names its reason (and the
// clashing cells), the kind follows the zones' shape and the level the
// grade, and a code plays its generated puzzle.
#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_level.h"
#include "puzzle/puzzle_line.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/zone_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A Classic puzzle with one solution, graded Hidden single.
const std::string classic = "..6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.";
// A Random puzzle with its zones.
const std::string randomCells = "546.3.2.9.89213..76.8.5..2121546..9..971.2.5483.6.41.5.6..2.7387...4691.9.157834.";
// One label per cell of randomCells, in the same order. ACodePlaysItsGeneratedPuzzle expects
// exactly this pair from the code 2G00-0001S, so neither string can change alone.
const std::string randomZones = "299999911299555911222755511227755561227776661337776661333448866334444888334448888";
// Boxes numbered left to right, then downwards. An accepted Classic puzzle is expected to print
// its zones this way even when the pasted text numbered them differently or gave none.
const std::string boxZones = "111222333111222333111222333444555666444555666444555666777888999777888999777888999";

// The classic puzzle laid out as nine lines with the boxes' frame.
std::string framed(const std::string& cells, const std::string& open)
{
    std::string text = "+-------+-------+-------+\n";
    for (int row = 0; row < 9; ++row) {
        text += "|";
        for (int column = 0; column < 9; ++column) {
            const char c = cells[9 * row + column];
            // Givens are copied and '.' becomes the chosen mark. With "-" the open cells look like
            // the dashes of the frame lines, so the reader has to tell the two apart.
            text += " " + (c == '.' ? open : std::string(1, c));
            if (column % 3 == 2)
                text += " |";
        }
        // Cell rows end in "\r\n" and frame lines in "\n", so one text exercises both line
        // endings.
        text += "\r\n";
        if (row % 3 == 2)
            text += "+-------+-------+-------+\n";
    }
    return text;
}

std::string replaced(std::string text, char from, char to)
{
    // The text is a copy, so the shared constants stay as they are. Exchanging two labels takes
    // three calls through a spare character: replacing 1 by 9 directly would merge the two zones
    // before 9 could become 1.
    for (char& c : text)
        if (c == from)
            c = to;
    return text;
}

std::string lettered(std::string zones)
{
    // Shifts '1' to 'a' and so on up to '9' to 'i'; only the labels 1-9 land on letters. An 'i' is
    // therefore the last valid label, which is why the refusal test uses "j" as one out of range.
    for (char& c : zones)
        c = static_cast<char>(c - '1' + 'a');
    return zones;
}

TEST(PuzzleText, EveryLayoutReadsTheSamePuzzle)
{
    const struct {
        const char* layout;
        std::string text;
    } cases[] = {
        {"the solver's line", classic},
        {"with zeros", replaced(classic, '.', '0')},
        {"with underscores", replaced(classic, '.', '_')},
        {"with stars", replaced(classic, '.', '*')},
        {"with hyphens", replaced(classic, '.', '-')},
        {"with the boxes' zones", classic + " " + boxZones},
        {"broken over lines", "\n  " + classic.substr(0, 40) + "\n" + classic.substr(40) + "\t\n"},
        {"a framed grid", framed(classic, ".")},
        {"a framed grid with hyphens", framed(classic, "-")},
        {"nine lines of nine", [] {
             // The lambda is called on the spot, so the table holds the finished text: nine slices
             // of nine cells, each ended by a newline.
             std::string text;
             for (int row = 0; row < 9; ++row)
                 text += classic.substr(9 * row, 9) + "\n";
             return text;
         }()},
    };
    for (const auto& c : cases) {
        const ReadPuzzle puzzle = readPuzzleText(c.text);
        // A refused layout ends the test here, because the fields checked below describe an
        // accepted puzzle. The message gives the layout and the reason.
        ASSERT_TRUE(puzzle.accepted) << c.layout << ": " << puzzle.refusal;
        // Comparing the printed line brings all layouts to one form: open cells as '.', whatever
        // mark was pasted, and the box zones written out even where the text left them away.
        EXPECT_EQ(formatPuzzleLine(puzzle.givens, puzzle.zones), classic + " " + boxZones) << c.layout;
        EXPECT_EQ(puzzle.kind, PuzzleKind::Classic) << c.layout;
        EXPECT_EQ(puzzle.grade, Technique::HiddenSingle) << c.layout;
        EXPECT_FALSE(puzzle.fromCode) << c.layout;
    }
}

TEST(PuzzleText, ZoneLabelsMayBeDigitsOrLetters)
{
    for (const std::string& zones : {randomZones, lettered(randomZones)}) {
        const ReadPuzzle puzzle = readPuzzleText(randomCells + " " + zones);
        ASSERT_TRUE(puzzle.accepted) << puzzle.refusal;
        EXPECT_EQ(puzzle.kind, PuzzleKind::Random);
        // The zones print as digits for both inputs, so letters must be turned into the same
        // numbers, 'a' into 1 and 'i' into 9.
        EXPECT_EQ(formatGrid(puzzle.zones), randomZones);
        // The solution keeps the givens and fills every cell.
        for (int i = 0; i < cellCount; ++i) {
            EXPECT_GE(puzzle.solution[i], 1);
            // A 0 among the givens means an open cell; there the solution has only to be filled
            // in.
            if (puzzle.givens[i] != 0) {
                EXPECT_EQ(puzzle.solution[i], puzzle.givens[i]);
            }
        }
    }
}

TEST(PuzzleText, RefusalsSayWhy)
{
    // This 6 also clashes with the 6 of row 4 in column 1 and lies in the same box as the one in
    // column 3. The refusal expected is still the row's, so rows must be checked before columns
    // and zones. The column and box cases below break one rule each.
    std::string rowClash = classic;
    rowClash[0] = '6'; // row 1 holds a 6 in column 3
    std::string columnClash = classic;
    columnClash[9 * 8 + 2] = '6'; // column 3 holds a 6 in row 1
    std::string boxClash = classic;
    boxClash[9 * 2 + 1] = '6'; // box 1 holds a 6 in row 1, column 3
    std::string zoneClash = randomCells;
    zoneClash[3] = '8'; // row 1, column 4 lies in zone 9 with the 8 of row 2, column 2
    std::string shortZone = randomZones;
    // Moves the first cell from zone 2 to zone 3, leaving them with 8 and 10 cells. The refusal
    // names zone 2, the lower of the two wrong zones.
    shortZone[0] = '3';
    // Row 1 must end in a 9 that column 9 holds already: no clash, no solution.
    const std::string noSolution = "12345678." "........9" + std::string(63, '.');
    const struct {
        const char* what;
        std::string text;
        std::string refusal;
        // The cell in the lower column comes first, and within one column the one in the upper
        // row: the box case expects (1, 2) before (2, 0). Refusals that are not about a clash
        // leave both at -1.
        int clash[2]; // cells (x, y) as cellIndex
    } cases[] = {
        {"empty", "", "no puzzle in the text", {-1, -1}},
        {"prose", "Today's puzzle is below.", "no puzzle in the text", {-1, -1}},
        {"a cell short", classic.substr(1),
         "no puzzle in the text (81 cells, or 81 cells and 81 zone labels; it has 80)", {-1, -1}},
        {"a letter among the cells", "x" + classic.substr(1), "no puzzle in the text", {-1, -1}},
        {"a zone label out of range", classic + " " + boxZones.substr(1) + "j", "no puzzle in the text", {-1, -1}},
        {"too large", classic + std::string(longestPuzzleText, ' '),
         "the text is too large for a puzzle (more than 4096 characters)", {-1, -1}},
        {"row", rowClash, "row 1 has two 6s", {cellIndex(0, 0), cellIndex(2, 0)}},
        {"column", columnClash, "column 3 has two 6s", {cellIndex(2, 0), cellIndex(2, 8)}},
        {"box", boxClash, "box 1 has two 6s", {cellIndex(1, 2), cellIndex(2, 0)}},
        {"zone", zoneClash + " " + randomZones, "zone 9 has two 8s", {cellIndex(1, 1), cellIndex(3, 0)}},
        {"zones of other sizes", randomCells + " " + shortZone, "zone 2 has 8 cells, not nine", {-1, -1}},
        {"no solution", noSolution, "the puzzle has no solution", {-1, -1}},
        {"several solutions", std::string(81, '.'), "the puzzle has more than one solution", {-1, -1}},
        {"a mistyped code", "2G00-0001T", "the code is mistyped (its check character does not fit)", {-1, -1}},
    };
    for (const auto& c : cases) {
        const ReadPuzzle puzzle = readPuzzleText(c.text);
        EXPECT_FALSE(puzzle.accepted) << c.what;
        EXPECT_EQ(puzzle.refusal, c.refusal) << c.what;
        EXPECT_EQ(puzzle.clashCells[0], c.clash[0]) << c.what;
        EXPECT_EQ(puzzle.clashCells[1], c.clash[1]) << c.what;
    }
}

TEST(PuzzleText, ACodePlaysItsGeneratedPuzzle)
{
    // The same code as printed, then in lower case with a space for the hyphen and the letter o
    // for zero, then with no separator. All must print back as 2G00-0001S.
    for (const char* text : {"2G00-0001S", " 2g00 ooo1s\n", "2G000001S"}) {
        const ReadPuzzle puzzle = readPuzzleText(text);
        ASSERT_TRUE(puzzle.accepted) << text << ": " << puzzle.refusal;
        EXPECT_TRUE(puzzle.fromCode);
        EXPECT_EQ(formatPuzzleCode(puzzle.code), "2G00-0001S");
        EXPECT_EQ(puzzle.kind, PuzzleKind::Random);
        EXPECT_EQ(puzzle.difficulty, Difficulty::Easy);
        EXPECT_EQ(formatPuzzleLine(puzzle.givens, puzzle.zones), randomCells + " " + randomZones);
    }
}

// Zones as a line of labels, row by row.
void zonesOfLine(const std::string& line, int32_t zones[cellCount])
{
    // Position k of the line is column k % 9 and row k / 9; position 12 is column 3, row 1. Going
    // through cellIndex keeps this independent of how the cells are ordered in the array.
    for (int k = 0; k < cellCount; ++k)
        zones[cellIndex(k % 9, k / 9)] = line[k] - '0';
}

TEST(ZoneKind, TheShapeOfTheZonesNamesTheKind)
{
    // The cases set the rule: the nine boxes under any numbering are Classic, other zones in one
    // piece are Random, even plain columns, and zones with cells cut off are Chaos. In the last
    // case a single exchange between boxes 1 and 2 is enough for that.
    const struct {
        const char* what;
        std::string zones;
        PuzzleKind kind;
    } cases[] = {
        {"the boxes", boxZones, PuzzleKind::Classic},
        {"the boxes labelled in another order", replaced(replaced(replaced(boxZones, '1', 'x'), '9', '1'), 'x', '9'),
         PuzzleKind::Classic},
        {"grown zones", randomZones, PuzzleKind::Random},
        {"the columns", "123456789123456789123456789123456789123456789123456789123456789123456789123456789",
         PuzzleKind::Random},
        {"scattered zones", "135876469641737559468865832527248222188994357157235899493325149946617131317642687",
         PuzzleKind::Chaos},
        {"the boxes with two cells swapped",
         "211222333111222333111222333444555666444555666444555666777888999777888999777888999", PuzzleKind::Chaos},
    };
    for (const auto& c : cases) {
        int32_t zones[cellCount];
        zonesOfLine(c.zones, zones);
        EXPECT_EQ(kindOfZones(zones), c.kind) << c.what;
    }
}

TEST(ZoneKind, BoxesInAnotherOrderAreNumberedAsTheGameNumbersThem)
{
    // Exchanges the labels 1 and 5, with 'x' holding the place of 1 meanwhile. The reader must
    // undo this, as the expected zones are boxZones itself.
    const ReadPuzzle puzzle = readPuzzleText(classic + " " + replaced(replaced(replaced(boxZones, '1', 'x'), '5', '1'), 'x', '5'));
    ASSERT_TRUE(puzzle.accepted) << puzzle.refusal;
    EXPECT_EQ(formatGrid(puzzle.zones), boxZones);
}

TEST(PuzzleLevel, AGradedLevelTakesTheGradesOfItsBandAndCountsDecideTheRest)
{
    for (int t = 0; t < techniqueCount; ++t) {
        const Technique grade = static_cast<Technique>(t);
        // The count of 30 is the same for each grade, so differences between the grades come from
        // the grade alone. Comparing difficulties below relies on the enum running from easy to
        // hard.
        const Level& found = levelOf(levelOfPuzzle(grade, 30));
        bool someBandHolds = false;
        for (const Level& level : levels)
            if (level.graded() && level.grades.holds(grade)) {
                someBandHolds = true;
                EXPECT_LE(level.difficulty, found.difficulty) << "the hardest band holding the grade wins";
            }
        // Where no graded band holds the grade, the level found must not claim it either; such a
        // puzzle is placed by its number of givens.
        EXPECT_EQ(found.graded() && found.grades.holds(grade), someBandHolds) << t;
    }
    // The pairs sit on both sides of the limits: 43 givens are Easy and 42 Normal, 30 are Normal
    // and 29 Hard. A guess is placed by count as well, while a naked pair with 40 givens is Expert
    // although the count alone would say Normal.
    const struct {
        Technique grade;
        int givens;
        Difficulty level;
    } counted[] = {
        {Technique::NakedSingle, 45, Difficulty::Easy},
        {Technique::HiddenSingle, 43, Difficulty::Easy},
        {Technique::HiddenSingle, 42, Difficulty::Normal},
        {Technique::NakedSingle, 30, Difficulty::Normal},
        {Technique::LockedCandidates, 29, Difficulty::Hard},
        {Technique::HiddenSingle, 17, Difficulty::Hard},
        {Technique::Guess, 50, Difficulty::Easy},
        {Technique::Guess, 20, Difficulty::Hard},
        {Technique::NakedPair, 40, Difficulty::Expert},
        {Technique::XWing, 25, Difficulty::Expert},
        {Technique::Swordfish, 25, Difficulty::Extreme},
        {Technique::AlternatingChain, 22, Difficulty::Extreme},
    };
    for (const auto& c : counted)
        EXPECT_EQ(levelOfPuzzle(c.grade, c.givens), c.level) << static_cast<int>(c.grade) << " " << c.givens;
}

} // namespace
