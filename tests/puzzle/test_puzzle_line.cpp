// Tests of the puzzle line reader: lines with and without zones land in the
// right cells, every malformed line is refused with its reason, and lines
// are read whole, bounded, with Windows line ends and a last line without
// one.
#include "puzzle/puzzle_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Checks that a puzzle survives the trip between text and grid, and that lines come off a stream
// one at a time. The parsing tests hand strings straight to parsePuzzleLine and compare its
// givens, zones and reason; the last test lets readPuzzleLine walk a temporary file, each call
// going on where the one before stopped. classicZones is what a line without labels must come out
// with, and columnZones differs from it, so labels that were ignored would show.
const std::string classicZones =
    "111222333111222333111222333444555666444555666444555666777888999777888999777888999";
// Zone k is column k.
const std::string columnZones =
    "123456789123456789123456789123456789123456789123456789123456789123456789123456789";

TEST(PuzzleLine, CellsGoRowByRowAndZonesDefaultToTheBoxes)
{
    std::string cells(81, '.');
    cells[1] = '7';  // row 1, column 2
    cells[80] = '9'; // row 9, column 9
    // A 0 reads as an empty cell just as a dot does, but is written back as a dot, so the text
    // expected below has index 9 replaced.
    cells[9] = '0';
    const PuzzleLine classic = parsePuzzleLine(cells);
    ASSERT_TRUE(classic.valid) << classic.reason;
    EXPECT_EQ(classic.givens[cellIndex(1, 0)], 7);
    EXPECT_EQ(classic.givens[cellIndex(8, 8)], 9);
    EXPECT_EQ(classic.givens[cellIndex(0, 1)], 0);
    EXPECT_EQ(formatPuzzleLine(classic.givens, classic.zones), std::string(cells).replace(9, 1, ".") + " " + classicZones);

    const PuzzleLine zoned = parsePuzzleLine(cells + " " + columnZones);
    ASSERT_TRUE(zoned.valid) << zoned.reason;
    // cellIndex takes the column first: column 4 of row 7 is label 7 * 9 + 4 = 67, a 5; with the
    // two swapped it would be an 8.
    EXPECT_EQ(zoned.zones[cellIndex(4, 7)], 5);
    EXPECT_EQ(formatGrid(zoned.zones), columnZones);
}

TEST(PuzzleLine, MalformedLinesAreRefusedWithTheirReason)
{
    const std::string cells(81, '.');
    std::string badZone = columnZones;
    badZone[0] = '2'; // zone 1 loses a cell to zone 2
    const struct {
        std::string line;
        std::string reason;
    } cases[] = {
        {"", "wrong length: 0 characters (81, or 81, a space and 81 zone labels)"},
        {cells.substr(1), "wrong length: 80 characters (81, or 81, a space and 81 zone labels)"},
        {cells + " " + columnZones + "1", "wrong length: 164 characters (81, or 81, a space and 81 zone labels)"},
        {"x" + cells.substr(1), "bad character 'x' at position 1 (expected a digit 1-9, . or 0)"},
        {cells.substr(1) + "\t", "bad character \\x09 at position 81 (expected a digit 1-9, . or 0)"},
        {cells + "," + columnZones, "bad character ',' at position 82 (expected a space before the zone labels)"},
        {cells + " " + columnZones.substr(1) + "0", "bad character '0' at position 163 (expected a zone label 1-9)"},
        {cells + " " + badZone, "zone 1 has 8 cells, not nine"},
    };
    for (const auto& c : cases) {
        const PuzzleLine puzzle = parsePuzzleLine(c.line);
        EXPECT_FALSE(puzzle.valid) << c.line;
        EXPECT_EQ(puzzle.reason, c.reason);
    }
}

TEST(PuzzleLine, LinesAreReadWholeAndBounded)
{
    const std::string input = "first\r\n\n" + std::string(30, 'x') + "\nlast";
    std::FILE* in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(std::fwrite(input.data(), 1, input.size(), in), input.size());
    // The stream has just been written, and C asks for a reposition before it may be read.
    std::rewind(in);
    std::string line;
    EXPECT_EQ(readPuzzleLine(in, line, 20), LineRead::Line);
    EXPECT_EQ(line, "first");
    EXPECT_EQ(readPuzzleLine(in, line, 20), LineRead::Line);
    EXPECT_EQ(line, "");
    EXPECT_EQ(readPuzzleLine(in, line, 20), LineRead::TooLong);
    EXPECT_LE(line.size(), 20u);
    // Gives the last line only if the refused call also skipped the rest of its 30 characters;
    // otherwise leftover x's would come back here.
    EXPECT_EQ(readPuzzleLine(in, line, 20), LineRead::Line);
    EXPECT_EQ(line, "last");
    EXPECT_EQ(readPuzzleLine(in, line, 20), LineRead::End);
    std::fclose(in);
}

} // namespace
