// Reading .fnt files: the big-endian header, the pixel block, the exact
// length a file needs, and headers that would lead a reader astray.
#include "media/kt_font_file.h"

#include "tests/media/media_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks KtFontFile against bytes produced by FontFixture: each test builds a font, alters its
// bytes or header where needed, saves them through written() and reads them back. Some tests read
// several files into one KtFontFile, which shows what a later read replaces and what a failed one
// leaves behind. The fixture's strip is 5 columns by 3 rows, so its pixel block takes 60 bytes and
// the whole format-2 file 736.
FontFixture twoGlyphFont()
{
    FontFixture font;
    font.glyphHeight = 3;
    font.spacing = -2;
    font.spaceWidth = 4;
    font.fixedAdvance = 0;
    // Four different bytes, so a wrong byte order cannot give the same number.
    font.digitAdvance = 0x01020304;
    font.addGlyph('A', 2, 0xFF102030);
    font.addGlyph('B', 3, 0x80405060);
    return font;
}

std::string written(const std::string& name, const std::vector<uint8_t>& bytes)
{
    // Reusing a name replaces the earlier file. Callers pass c_str() of the returned temporary,
    // which lives until the end of the full expression and so through the read.
    const std::string path = fixtureFolder() + name;
    EXPECT_TRUE(writeBytes(path, bytes));
    return path;
}

TEST(KtFontFile, ReadsTheHeaderInHostOrderAndThePixelBlock)
{
    const FontFixture font = twoGlyphFont();
    std::vector<uint8_t> bytes = font.bytes();
    bytes.push_back(0xEE); // trailing bytes are not read
    KtFontFile file;
    ASSERT_TRUE(file.read(written("two.fnt", bytes).c_str()));

    uint32_t word0;
    // The first word is compared in file byte order, because it is the one field not converted
    // from big-endian.
    std::memcpy(&word0, "KTFN", 4);
    EXPECT_EQ(file.reserved0, word0); // kept as read
    EXPECT_EQ(file.format, 2);
    EXPECT_EQ(file.imageWidth, 5);
    EXPECT_EQ(file.glyphHeight, 3);
    EXPECT_EQ(file.spacing, -2);
    EXPECT_EQ(file.spaceWidth, 4);
    EXPECT_EQ(file.digitAdvance, 0x01020304);
    EXPECT_EQ(file.glyphEnds[0], 2);
    EXPECT_EQ(file.glyphEnds[1], 5);
    EXPECT_EQ(file.glyphOf[static_cast<int>('A')], 0);
    EXPECT_EQ(file.glyphOf[static_cast<int>('B')], 1);
    EXPECT_EQ(file.glyphOf[static_cast<int>('C')], -1);
    ASSERT_TRUE(file.pixels);
    ASSERT_EQ(file.pixelBytes(), 5u * 3u * 4u);
    // The pixels are kept byte for byte as in the file, starting right after the header; nothing
    // is swapped to host order.
    EXPECT_EQ(0, std::memcmp(file.pixels.get(), bytes.data() + fontHeaderBytes, file.pixelBytes()));

    file.clear();
    EXPECT_FALSE(file.pixels);
    EXPECT_EQ(file.imageWidth, 0);
    EXPECT_EQ(file.glyphEnds[1], 0);
}

TEST(KtFontFile, NeedsEveryByteOfThePixelBlock)
{
    const std::vector<uint8_t> exact = twoGlyphFont().bytes();
    ASSERT_EQ(exact.size(), fontHeaderBytes + 5 * 3 * 4);
    KtFontFile file;
    EXPECT_TRUE(file.read(written("exact.fnt", exact).c_str()));

    // 735 bytes. The successful read before left pixels in the same object, so the failure must
    // also drop those.
    const std::vector<uint8_t> short1(exact.begin(), exact.end() - 1);
    EXPECT_FALSE(file.read(written("short.fnt", short1).c_str()));
    EXPECT_FALSE(file.pixels);
    // The header read stays in effect.
    EXPECT_EQ(file.spacing, -2);
    EXPECT_EQ(file.imageWidth, 5);

    const std::vector<uint8_t> noHeader(exact.begin(), exact.begin() + fontHeaderBytes - 1);
    EXPECT_FALSE(file.read(written("noheader.fnt", noHeader).c_str()));
    EXPECT_FALSE(file.read((fixtureFolder() + "missing.fnt").c_str()));
    EXPECT_FALSE(file.read(nullptr));
}

// Format 3 runs the glyph tables on over the codes 128-255; format 2 files
// give those codes no glyph, whatever their bytes past the header hold.
TEST(KtFontFile, Format3CarriesTheLatin1CodesAndFormat2None)
{
    FontFixture font = twoGlyphFont();
    font.format = 3;
    // A and B are glyphs 0 and 1, so step i adds glyph i + 2 and the last one, for 0xE9, is 201.
    // The strip grows to 5 + 200 = 205 columns.
    for (int i = 0; i < 200; ++i) // glyph numbers past 127 too
        font.addGlyph(static_cast<char>(i == 199 ? 0xE9 : 'C'), 1, 0xFF000000u + static_cast<uint32_t>(i));
    const std::vector<uint8_t> bytes = font.bytes();
    ASSERT_EQ(bytes.size(), fontLatin1HeaderBytes + static_cast<std::size_t>(font.imageWidth) * 3 * 4);
    KtFontFile file;
    ASSERT_TRUE(file.read(written("latin1.fnt", bytes).c_str()));
    EXPECT_EQ(file.format, 3);
    EXPECT_EQ(file.headerBytes(), fontLatin1HeaderBytes);
    EXPECT_EQ(file.glyphOf[static_cast<int>('A')], 0);
    EXPECT_EQ(file.glyphOf[0xE9], 201);
    EXPECT_EQ(file.glyphOf[0xE8], -1);
    EXPECT_EQ(file.glyphOf[0xFF], -1);
    EXPECT_EQ(file.glyphEnds[201], font.imageWidth);
    EXPECT_EQ(0, std::memcmp(file.pixels.get(), bytes.data() + fontLatin1HeaderBytes, file.pixelBytes()));

    // Cut inside the tables of the codes 128-255: too short for its format.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + fontLatin1HeaderBytes - 1);
    EXPECT_FALSE(file.read(written("latin1-cut.fnt", cut).c_str()));

    // The same bytes declared format 2: the pixels follow the 676-byte header
    // and the codes 128-255 have no glyph.
    std::vector<uint8_t> asFormat2 = bytes;
    // Byte 7 is the lowest byte of the big-endian format field, which follows the first four-byte
    // word.
    asFormat2[7] = 2;
    ASSERT_TRUE(file.read(written("as-format2.fnt", asFormat2).c_str()));
    EXPECT_EQ(file.headerBytes(), fontHeaderBytes);
    // This object held glyph 201 for 0xE9 after the first read, so the codes must be reset and not
    // merely left unread.
    for (int code = 128; code < 256; ++code)
        EXPECT_EQ(file.glyphOf[code], -1) << code;
}

TEST(KtFontFile, RejectsHostileHeadersLikeAShortFile)
{
    struct Case {
        const char* what;
        int32_t format, imageWidth, glyphHeight;
    };
    // Each size is meant to slip past a careless check: -16 x -16 x 4 is a plausible 1024 bytes,
    // and 0x40000001 x 4 wraps to 4 in 32 bits, which would ask for 16 bytes only.
    const Case cases[] = {
        {"other format", 1, 5, 3},
        {"negative width", 2, -5, 3},
        {"negative height", 2, 5, -3},
        {"both negative (positive product)", 2, -16, -16},
        {"block past 32 bits", 2, 65536, 8192},
        {"block just past 31 bits", 2, 0x2000, 0x10000},
        {"product wrapping to a small value", 2, 0x40000001, 4},
        {"product past 64 bits once times four", 2, 0x7FFFFFFF, 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontFixture font = twoGlyphFont();
        // Taken before the sizes change, since bytes() builds its pixel block from them.
        std::vector<uint8_t> bytes = font.bytes();
        font.format = c.format;
        font.imageWidth = c.imageWidth;
        font.glyphHeight = c.glyphHeight;
        const std::vector<uint8_t> header = font.header();
        std::copy(header.begin(), header.begin() + fontHeaderBytes, bytes.begin());
        // With 4096 bytes to spare, the small sizes would fit, so the refusal must come from the
        // header fields and not from the file's length.
        bytes.resize(bytes.size() + 4096, 0x55); // plenty of pixels for a small strip
        KtFontFile file;
        EXPECT_FALSE(file.read(written("hostile.fnt", bytes).c_str()));
        EXPECT_FALSE(file.pixels);
    }
}

TEST(KtFontFile, EmptyStripReads)
{
    FontFixture font;
    font.glyphHeight = 12;
    KtFontFile file;
    // A strip of no columns needs no pixel bytes, so the header alone is a complete file.
    EXPECT_TRUE(file.read(written("empty.fnt", font.bytes()).c_str()));
    EXPECT_EQ(file.pixelBytes(), 0u);
}

} // namespace
