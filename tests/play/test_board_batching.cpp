// The board draws all its zone tiles first and the digits and marks after
// them, and all its zone borders of one picture at once. That looks the same
// as drawing cell by cell and line by line only while no digit or mark
// reaches beyond its own cell and each line picture is one opaque colour:
// both are checked here, every glyph of the board's fonts placed as the
// board places it.
#include "display/display.h"
#include "app/sudoku.h"
#include "media/png_decoder.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/scripted_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t backdrop = 0xFF00FF; // a colour no glyph uses

// Pixels that differ from the backdrop, inside the area or outside it.
int inkCount(const std::vector<uint32_t>& frame, const KtRect& area, bool inside)
{
    int count = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            count += area.contains(x, y) == inside && (framePixel(frame, x, y) & 0xFFFFFF) != backdrop;
    return count;
}

TEST(BoardBatching, EveryDigitAndMarkStaysInsideItsCell)
{
    harness::useOwnSettingsFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    harness::ScriptedRun run;
    harness::startGame(run, 1);
    run.then([](Sudoku& game) {
        const KtRect cell = harness::cellArea(game, 4, 4);
        const int w = cell.w, h = cell.h;
        struct {
            const KtFont* font;
            bool marks;
        } fonts[] = {{&game.playScreen.originalFont, false}, {&game.playScreen.puzzleFont, false}, {&game.playScreen.conflictFont, false},
                     {&game.playScreen.puzzleSmallFont, true}, {&game.playScreen.conflictSmallFont, true}};
        for (const auto& f : fonts) {
            fillRect(KtColour(0xFF000000 | backdrop), KtRect(0, 0, 800, 600));
            for (int k = 0; k < 9; ++k) {
                const KtString digit("%d", k + 1);
                const int width = f.font->textWidth(digit), height = f.font->textHeight(digit);
                if (f.marks)
                    f.font->drawText(cell.x + (w * (k % 3)) / 3 + w / 6 - width / 2,
                                     cell.y + (h * (k / 3)) / 3 + h / 6 - height / 2, digit);
                else
                    f.font->drawText(cell.x + w / 2 - width / 2, cell.y + h / 2 - height / 2, digit);
            }
            const std::vector<uint32_t> frame = readFramePixels();
            EXPECT_GT(inkCount(frame, cell, true), 0) << "nothing drawn";
            EXPECT_EQ(inkCount(frame, cell, false), 0) << (f.marks ? "marks" : "digits") << " beyond the cell";
        }
    });
    EXPECT_TRUE(run.play());
}

TEST(BoardBatching, TheLinePicturesAreEachOneOpaqueColour)
{
    for (const char* name : {"game_line_horz.png", "game_line_vert.png"}) {
        const std::string path = std::string(std::getenv("UMBERGRID_RESOURCES")) + "/" + name;
        const DecodedImage line = decodePng(path.c_str());
        ASSERT_GT(line.width * line.height, 0) << name;
        const uint8_t* first = line.pixels.get();
        EXPECT_EQ(first[0], 0xFF) << name << " is not opaque";
        int others = 0;
        for (int i = 1; i < line.width * line.height; ++i)
            others += std::memcmp(first, first + i * 4, 4) != 0;
        EXPECT_EQ(others, 0) << name << " has more than one colour";
    }
}

} // namespace
