// Bitmap fonts written by the test: measuring text with spacing, spaces,
// line breaks, digit and fixed advances, characters without glyphs and
// broken glyph tables, and where the glyphs land when drawn.
#include "media/kt_font.h"

#include "tests/media/gl_test.h"
#include "tests/media/media_fixtures.h"

#include <algorithm>

namespace {

// Builds glyph strips in memory, writes them out as .fnt files and loads them into KtFont, then
// compares measured sizes with hand-worked sums and drawn text with pixels read back. A fixture is
// adjusted before load() turns it into a file, because changes made later would not reach the
// font. Drawing tests clear the frame with paintFrame, draw, and only then read it. The glyphs
// they draw have colours of their own, so one pixel row shows which glyph landed where.
constexpr uint32_t red = 0xFF0000;
constexpr uint32_t green = 0x00FF00;
constexpr uint32_t yellow = 0xFFFF00;
constexpr uint32_t cyan = 0x00FFFF;

// Glyphs 4 pixels high, 1 pixel of spacing, spaces taking no room.
FontFixture fixture()
{
    FontFixture font;
    font.glyphHeight = 4;
    font.spacing = 1;
    // Glyphs lie side by side in the strip and the table stores where each one ends: A ends at 3,
    // B at 8, a at 10, b at 13, c at 17, d at 18, 7 at 25 and W at 34.
    font.addGlyph('A', 3, 0xFF000000 | red);
    font.addGlyph('B', 5, 0xFF000000 | green);
    font.addGlyph('a', 2, 0xFF0000FF);
    font.addGlyph('b', 3, 0xFF0000FF);
    font.addGlyph('c', 4, 0xFF0000FF);
    font.addGlyph('d', 1, 0xFF0000FF);
    font.addGlyph('7', 7, 0xFF000000 | yellow);
    font.addGlyph('W', 9, 0xFF000000 | cyan);
    return font;
}

void load(KtFont& font, const FontFixture& file)
{
    // The counter gives each loaded font a file of its own, so fonts loaded in one test do not
    // overwrite each other's files.
    static int count = 0;
    const std::string path = fixtureFolder() + "font" + std::to_string(++count) + ".fnt";
    ASSERT_TRUE(writeBytes(path, file.bytes()));
    // A failed ASSERT leaves only this function; the calling test goes on with a font that did not
    // load.
    ASSERT_TRUE(font.load(KtString::fromText(path.c_str())));
}

// The fixture with 'X' (starting at column 34) ending at 86, past the
// strip, and 'Y' ending at 1, before it starts.
FontFixture brokenGlyphs()
{
    FontFixture file = fixture();
    const int x = file.addGlyph('X', 2, 0xFFFFFFFF);
    // Adding X made the strip 36 columns wide, so its end becomes 36 + 50 = 86 and its width 86 -
    // 34 = 52.
    file.glyphEnds[x] = file.imageWidth + 50;
    const int y = file.addGlyph('Y', 2, 0xFFFFFFFF);
    // A glyph starts where the one before it ends, so Y runs from 86 back to 1 and its width is
    // -85.
    file.glyphEnds[y] = 1;
    return file;
}

using FontTest = GlTest;

TEST_F(FontTest, MeasuresTextAsTheGlyphTablesSay)
{
    struct Case {
        const char* what;
        // Changes the standard fixture before it is written; null leaves it as it is.
        void (*adjust)(FontFixture&);
        const char* text;
        int32_t width, height;
    };
    // A glyph adds its advance plus the spacing of 1, and a line adds 4 + 1 to the height. A
    // character without a glyph adds nothing, not even spacing, and so does a space while
    // spaceWidth is 0; with spaceWidth 5 each space adds 6, giving 8 + 12 = 20 for two A's around
    // two spaces.
    const Case cases[] = {
        {"two glyphs and their spacing", nullptr, "AB", 3 + 5 + 2, 5},
        {"the widest line", nullptr, "ab\nabcd", 2 + 3 + 4 + 1 + 4, 10},
        {"a trailing line break counts a line", nullptr, "A\n", 4, 10},
        {"empty text", nullptr, "", 0, 5},
        {"spaces without width take no room", nullptr, "A  A", 8, 5},
        {"spaces with width", [](FontFixture& f) { f.spaceWidth = 5; }, "A  A", 8 + 2 * 6, 5},
        {"characters without glyphs", nullptr, "A\xC1Z\tA", 8, 5},
        {"Latin-1 letters of a format-3 font",
         [](FontFixture& f) {
             f.format = 3;
             f.addGlyph('\xC1', 6, 0xFFFFFFFF);
         },
         "A\xC1", 4 + 7, 5},
        {"a format-2 font has no Latin-1 letters", [](FontFixture& f) { f.addGlyph('\xC1', 6, 0xFFFFFFFF); },
         "A\xC1", 4, 5},
        {"digits in a common advance", [](FontFixture& f) { f.digitAdvance = 10; }, "A77", 4 + 2 * 11, 5},
        {"every glyph in a fixed advance", [](FontFixture& f) { f.fixedAdvance = 6; }, "AW7", 3 * 7, 5},
        {"broken glyph ends measure as the table says", [](FontFixture& f) { f = brokenGlyphs(); }, "XA", 53 + 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontFixture file = fixture();
        if (c.adjust)
            c.adjust(file);
        KtFont font;
        load(font, file);
        EXPECT_EQ(font.textWidth(KtString::fromText(c.text)), c.width);
        EXPECT_EQ(font.textHeight(KtString::fromText(c.text)), c.height);
    }
}

TEST_F(FontTest, CharWidthIsTheAdvanceWithoutSpacing)
{
    FontFixture file = brokenGlyphs();
    file.digitAdvance = 10;
    file.spaceWidth = 5;
    KtFont proportional;
    load(proportional, file);
    EXPECT_EQ(proportional.charWidth('B'), 5);
    EXPECT_EQ(proportional.charWidth('7'), 10);
    EXPECT_EQ(proportional.charWidth(' '), 5);
    EXPECT_EQ(proportional.charWidth('Z'), 0);
    EXPECT_EQ(proportional.charWidth('\xC1'), 0);
    EXPECT_EQ(proportional.charWidth('X'), 52); // past the strip
    EXPECT_EQ(proportional.charWidth('Y'), 1 - 86); // running backwards
    EXPECT_EQ(proportional.spacing(), 1);
    EXPECT_EQ(proportional.textHeight(KtString()), 5);
    EXPECT_EQ(proportional.textWidth(KtString()), 0);

    file.fixedAdvance = 6;
    // Gives the space B's glyph, so that the two ways of measuring it below take different paths:
    // charWidth goes by the glyph, textWidth by spaceWidth. Had the text used the fixed advance,
    // it would measure 6 + 1 = 7 instead of 6.
    file.glyphOf[static_cast<int>(' ')] = 1; // a space with a glyph
    KtFont fixed;
    load(fixed, file);
    EXPECT_EQ(fixed.charWidth('A'), 6); // glyph 0
    EXPECT_EQ(fixed.charWidth(' '), 6); // its glyph's advance when asked alone
    EXPECT_EQ(fixed.textWidth(KtString(" ")), 5 + 1); // but spaceWidth in text
}

// The colours of one frame row from x to x + count - 1.
std::vector<uint32_t> rowColours(const std::vector<uint32_t>& frame, int x, int y, int count)
{
    // The top byte is masked off, so rows compare equal to the plain colour constants whatever
    // alpha was read back.
    std::vector<uint32_t> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(framePixel(frame, x + i, y) & 0xFFFFFF);
    return colours;
}

// Spells out an expected row as lengths and colours: {{1, 0}, {3, red}} becomes one black pixel
// and three red ones. The lengths must add up to the count given to rowColours, or the vectors
// differ in size.
std::vector<uint32_t> run(std::initializer_list<std::pair<int, uint32_t>> pieces)
{
    std::vector<uint32_t> colours;
    for (auto [count, colour] : pieces)
        colours.insert(colours.end(), count, colour);
    return colours;
}

TEST_F(FontTest, DigitsAreCentredInTheirAdvance)
{
    FontFixture file = fixture();
    file.digitAdvance = 10;
    KtFont font;
    load(font, file);
    paintFrame(0);
    font.drawText(100, 50, KtString("7A"));
    const auto frame = readFramePixels();
    // The 7-pixel digit one pixel right of the pen; A at 100 + 10 + 1.
    EXPECT_EQ(rowColours(frame, 100, 51, 15), run({{1, 0}, {7, yellow}, {3, 0}, {3, red}, {1, 0}}));
    // The glyph covers rows 50 to 53, so its first and last rows match, while the rows just above
    // and below stay black.
    EXPECT_EQ(rowColours(frame, 100, 53, 15), rowColours(frame, 100, 50, 15));
    EXPECT_EQ(rowColours(frame, 100, 54, 15), run({{15, 0}}));
    EXPECT_EQ(rowColours(frame, 100, 49, 15), run({{15, 0}}));
}

TEST_F(FontTest, AGlyphWiderThanTheFixedAdvanceMovesLeft)
{
    FontFixture file = fixture();
    file.fixedAdvance = 6;
    KtFont font;
    load(font, file);
    paintFrame(0);
    font.drawText(KtString("WA"), 100, 50);
    // W (9 wide) from 99 to 107; A (3 wide) one pixel into the next cell,
    // which starts at 100 + 6 + 1.
    EXPECT_EQ(rowColours(readFramePixels(), 98, 52, 14), run({{1, 0}, {9, cyan}, {3, red}, {1, 0}}));
}

TEST_F(FontTest, SpacesAndLineBreaksMoveThePen)
{
    FontFixture file = fixture();
    file.spaceWidth = 5;
    KtFont font;
    load(font, file);
    paintFrame(0);
    font.drawText(100, 50, KtString("A A\nB"));
    const auto frame = readFramePixels();
    // The seven black columns are the spacing after A and the space's 5 + 1, which puts the second
    // A at 110.
    EXPECT_EQ(rowColours(frame, 100, 50, 14), run({{3, red}, {7, 0}, {3, red}, {1, 0}}));
    // The line break takes the pen back to x = 100 and down by 4 + 1 rows; row 54 is the gap
    // between the lines.
    EXPECT_EQ(rowColours(frame, 100, 55, 6), run({{5, green}, {1, 0}}));
    EXPECT_EQ(rowColours(frame, 100, 54, 6), run({{6, 0}}));

    FontFixture tight = fixture();
    KtFont noSpaces;
    load(noSpaces, tight);
    paintFrame(0);
    noSpaces.drawText(100, 50, KtString("A A"));
    EXPECT_EQ(rowColours(readFramePixels(), 100, 50, 8), run({{3, red}, {1, 0}, {3, red}, {1, 0}}));
}

TEST_F(FontTest, BrokenGlyphsAndMissingOnesDrawNothing)
{
    KtFont font;
    load(font, brokenGlyphs());
    paintFrame(0);
    // X draws nothing but moves the pen by its width and the spacing.
    font.drawText(100, 50, KtString("XA\xC1Y"));
    font.drawText(100, 50, KtString());
    const auto frame = readFramePixels();
    EXPECT_EQ(rowColours(frame, 152, 50, 5), run({{1, 0}, {3, red}, {1, 0}}));
    // Counting over the whole frame catches stray pixels anywhere: only A's 3 x 4 may be lit, so
    // X, Y and the character without a glyph left nothing.
    EXPECT_EQ(std::count_if(frame.begin(), frame.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; }), 3 * 4);
}

TEST_F(FontTest, AFontThatDidNotLoadMeasuresItsHeaderAndDrawsNothing)
{
    KtFont never;
    EXPECT_EQ(never.textWidth(KtString("AB")), 0);
    EXPECT_EQ(never.textHeight(KtString("AB")), 0);
    EXPECT_EQ(never.charWidth('A'), 0);
    EXPECT_FALSE(never.load(KtString::fromText((fixtureFolder() + "missing.fnt").c_str())));

    std::vector<uint8_t> bytes = fixture().bytes();
    // One missing byte is enough to refuse the file, yet the header has been read by then, so AB
    // still measures 4 + 6 = 10.
    bytes.pop_back();
    const std::string path = fixtureFolder() + "short.fnt";
    ASSERT_TRUE(writeBytes(path, bytes));
    KtFont cut;
    EXPECT_FALSE(cut.load(KtString::fromText(path.c_str())));
    EXPECT_TRUE(cut.glyphSprite().isEmpty());
    EXPECT_EQ(cut.textWidth(KtString("AB")), 10);
    paintFrame(0);
    cut.drawText(100, 50, KtString("AB"));
    never.drawText(100, 50, KtString("AB"));
    const auto frame = readFramePixels();
    EXPECT_EQ(std::count_if(frame.begin(), frame.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; }), 0);

    KtFont loaded;
    load(loaded, fixture());
    loaded.release();
    EXPECT_TRUE(loaded.glyphSprite().isEmpty());
    // release() clears the metrics along with the picture, unlike a failed load.
    EXPECT_EQ(loaded.textWidth(KtString("AB")), 0);
}

TEST_F(FontTest, AbsurdMetricsMeasureWithinBounds)
{
    // What a garbage file leaves in the header: it does not load, yet its
    // metrics stay in effect for measuring.
    FontFixture file = fixture();
    file.format = 7;
    file.spacing = INT32_MAX;
    file.spaceWidth = INT32_MIN;
    file.glyphHeight = INT32_MAX;
    const std::string path = fixtureFolder() + "absurd.fnt";
    ASSERT_TRUE(writeBytes(path, file.header()));
    KtFont absurd;
    EXPECT_FALSE(absurd.load(KtString::fromText(path.c_str())));
    // Metrics are held to 1048576 either way. Glyph height and spacing together would be twice
    // that, so the sums are limited as well as the single fields.
    constexpr int32_t limit = 1 << 20;
    EXPECT_EQ(absurd.spacing(), limit);
    EXPECT_EQ(absurd.charWidth(' '), -limit);
    EXPECT_EQ(absurd.textHeight(KtString()), limit);
    EXPECT_EQ(absurd.textHeight(KtString("a\nb")), limit);
    EXPECT_EQ(absurd.textWidth(KtString("AB")), limit);
}

} // namespace
