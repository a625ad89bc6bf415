// Decoding PNG files of every colour type the game may meet into alpha,
// red, green, blue bytes (or GL's order), and failing cleanly on files that
// are not PNG.
#include "media/png_decoder.h"

#include "tests/media/media_fixtures.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>

namespace {

// The decoded pixel at (x, y) as 0xAARRGGBB.
uint32_t argbAt(const DecodedImage& image, int x, int y)
{
    // Rows follow each other without padding, four bytes a pixel: in a picture 3 wide, pixel (2,
    // 1) starts at byte (1 * 3 + 2) * 4 = 20. The cast makes the sum run in size_t rather than
    // int.
    const uint8_t* p = image.pixels.get() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    // The bytes are widened before shifting, because a plain uint8_t becomes a signed int and 0x80
    // or more shifted by 24 would not fit it.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

std::string path(const char* name)
{
    // The folder and name are joined as they are, so the folder must bring its own closing
    // separator.
    return fixtureFolder() + name;
}

// The first bytes of a fixture file, up to limit.
std::vector<uint8_t> fileBytes(const char* name, std::size_t limit)
{
    std::vector<uint8_t> bytes(limit);
    std::FILE* file = std::fopen(path(name).c_str(), "rb");
    if (!file)
        return {};
    // Shrinks the buffer to what was really read, so a file shorter than limit gives a shorter
    // vector. Callers check the size before relying on it.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
}

TEST(PngDecoder, PaletteWithTransparencyKeepsItsAlpha)
{
    const std::string file = path("palette.png");
    // Three entries; tRNS gives the first two alphas, the third is opaque.
    ASSERT_TRUE(writePng(file, 3, 1, PNG_COLOR_TYPE_PALETTE, 8, {{0, 1, 2}},
                         {255, 0, 0, 0, 255, 0, 0, 0, 255}, {0, 128}));
    DecodedImage image = decodePng(file.c_str());
    ASSERT_TRUE(image.pixels);
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 1);
    // A fully transparent pixel keeps its red; the colour is neither cleared nor multiplied by the
    // alpha.
    EXPECT_EQ(argbAt(image, 0, 0), 0x00FF0000u);
    EXPECT_EQ(argbAt(image, 1, 0), 0x8000FF00u);
    // Entry 2 lies beyond the two alphas given, so it comes out as 0xFF.
    EXPECT_EQ(argbAt(image, 2, 0), 0xFF0000FFu);
}

TEST(PngDecoder, TwoBitGreyComesOutAsOpaqueGrey)
{
    const std::string file = path("grey2.png");
    // Four pixels 0, 1, 2, 3 packed into one byte: 00 01 10 11.
    ASSERT_TRUE(writePng(file, 4, 2, PNG_COLOR_TYPE_GRAY, 2, {{0x1B}, {0xE4}}));
    DecodedImage image = decodePng(file.c_str());
    ASSERT_TRUE(image.pixels);
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 2);
    // Two-bit levels are spread over the full byte range in steps of 255 / 3 = 85, or 0x55: level
    // 2 becomes 170, 0xAA.
    const uint32_t expectTop[] = {0xFF000000u, 0xFF555555u, 0xFFAAAAAAu, 0xFFFFFFFFu};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(argbAt(image, x, 0), expectTop[x]);
        // 0xE4 is 11 10 01 00, the top row backwards, so swapped rows would show up here.
        EXPECT_EQ(argbAt(image, x, 1), expectTop[3 - x]); // rows stay top first
    }
}

TEST(PngDecoder, SixteenBitRgbaComesOutAtEightBits)
{
    const std::string file = path("rgba16.png");
    // One pixel: red 0xFF00, green 0x1234, blue 0x8000, alpha 0x4000.
    ASSERT_TRUE(writePng(file, 1, 1, PNG_COLOR_TYPE_RGBA, 16, {{0xFF, 0x00, 0x12, 0x34, 0x80, 0x00, 0x40, 0x00}}));
    DecodedImage image = decodePng(file.c_str());
    ASSERT_TRUE(image.pixels);
    // Each channel keeps its high byte, so 0x1234 gives 0x12. Red tells this from scaling: 0xFF00
    // / 257 is about 254, which would give 0xFE instead of 0xFF.
    EXPECT_EQ(argbAt(image, 0, 0), 0x40FF1280u);
}

TEST(PngDecoder, OtherColourTypesGetAnAlphaByte)
{
    struct Case {
        const char* name;
        int colourType, bitDepth;
        std::vector<uint8_t> row;
        std::vector<uint8_t> key;
        uint32_t first, second;
    };
    // With the key colour 4, 5, 6 the second pixel turns transparent but keeps its colour,
    // 0x00040506, while the first stays opaque. Grey is repeated in red, green and blue: grey 9
    // with alpha 200 gives 0xC8090909.
    const Case cases[] = {
        {"rgb.png", PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, {}, 0xFF010203u, 0xFF040506u},
        {"rgbkey.png", PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, {4, 5, 6}, 0xFF010203u, 0x00040506u},
        {"greyalpha.png", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {9, 200, 10, 0}, {}, 0xC8090909u, 0x000A0A0Au},
        {"grey16.png", PNG_COLOR_TYPE_GRAY, 16, {0xAB, 0xCD, 0x01, 0x02}, {}, 0xFFABABABu, 0xFF010101u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writePng(path(c.name), 2, 1, c.colourType, c.bitDepth, {c.row}, {}, c.key));
        DecodedImage image = decodePng(path(c.name).c_str());
        ASSERT_TRUE(image.pixels);
        EXPECT_EQ(argbAt(image, 0, 0), c.first);
        EXPECT_EQ(argbAt(image, 1, 0), c.second);
    }
}

// GL's order is the same pixels, each one's bytes reversed, rows from the
// bottom up, whatever the colour type.
TEST(PngDecoder, GlOrderIsEveryPixelReversedBottomRowFirst)
{
    struct Case {
        const char* name;
        int width, colourType, bitDepth;
        std::vector<std::vector<uint8_t>> rows;
        std::vector<uint8_t> palette, alphas;
    };
    // The rows of each picture differ from one another, so a decoder that left them top first
    // would be caught. Three rows in the grey one also cover an odd height.
    const Case cases[] = {
        {"gl-palette.png", 3, PNG_COLOR_TYPE_PALETTE, 8, {{0, 1, 2}, {2, 1, 0}},
         {255, 0, 0, 0, 255, 0, 0, 0, 255}, {0, 128}},
        {"gl-grey2.png", 4, PNG_COLOR_TYPE_GRAY, 2, {{0x1B}, {0xE4}, {0x40}}, {}, {}},
        {"gl-rgb.png", 2, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, {}, {}},
        {"gl-rgba16.png", 1, PNG_COLOR_TYPE_RGBA, 16,
         {{0xFF, 0, 0x12, 0x34, 0x80, 0, 0x40, 0}, {1, 2, 3, 4, 5, 6, 7, 8}}, {}, {}},
        {"gl-greyalpha.png", 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{9, 200, 10, 0}, {3, 4, 5, 6}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int height = static_cast<int>(c.rows.size());
        ASSERT_TRUE(writePng(path(c.name), c.width, height, c.colourType, c.bitDepth, c.rows, c.palette, c.alphas));
        // Both orders are decoded from the same file and compared with each other, so no expected
        // pixels are needed here; the tests above pin the default order to fixed values.
        const DecodedImage argb = decodePng(path(c.name).c_str());
        const DecodedImage gl = decodePng(path(c.name).c_str(), PixelOrder::BgraBottomRowFirst);
        ASSERT_TRUE(argb.pixels && gl.pixels);
        // The loops below index the pixels with these sizes, so a mismatch has to stop the test
        // first.
        ASSERT_EQ(gl.width, c.width);
        ASSERT_EQ(gl.height, height);
        // Mismatches are counted, so a wrong order gives one failure for the picture and not one
        // for every pixel.
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // Row y from the top is row height - 1 - y in this buffer: with three rows, row 0
                // is found at 2.
                const uint8_t* p = gl.pixels.get() + (static_cast<std::size_t>(height - 1 - y) * c.width + x) * 4;
                // The bytes lie as blue, green, red, alpha, so reading them from last to first
                // gives the same 0xAARRGGBB value as argbAt.
                const uint32_t reversed =
                    (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
                wrong += reversed != argbAt(argb, x, y);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PngDecoder, NothingAfterTheImageDataIsRead)
{
    // The picture without its closing IEND chunk (the last 12 bytes).
    ASSERT_TRUE(writeArgbPng(path("open.png"), 3, 2, std::vector<uint32_t>(6, 0x80123456u)));
    // The limit must be larger than the whole file, or the bytes would not end with IEND and the
    // check below would stop the test.
    std::vector<uint8_t> bytes = fileBytes("open.png", 4096);
    ASSERT_GT(bytes.size(), 12u);
    // IEND carries no data: 4 length bytes, 4 type bytes and 4 CRC bytes. Its name therefore
    // starts 8 from the end, and dropping 12 removes just this chunk.
    ASSERT_EQ(0, std::memcmp(bytes.data() + bytes.size() - 8, "IEND", 4));
    bytes.resize(bytes.size() - 12);
    ASSERT_TRUE(writeBytes(path("open.png"), bytes));

    DecodedImage image = decodePng(path("open.png").c_str());
    ASSERT_TRUE(image.pixels);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    // The last pixel of the last row shows that the picture was decoded to its end, not merely
    // that its header was read.
    EXPECT_EQ(argbAt(image, 2, 1), 0x80123456u);
}

TEST(PngDecoder, FilesThatAreNoPngGiveNoPixels)
{
    ASSERT_TRUE(writeBytes(path("text.png"), {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}));
    // Three bytes that begin like a PNG but are fewer than the 8 of its signature.
    ASSERT_TRUE(writeBytes(path("tiny.png"), {0x89, 'P', 'N'}));
    // A real header whose image data is cut off: libpng fails part way.
    ASSERT_TRUE(writeArgbPng(path("whole.png"), 64, 64, std::vector<uint32_t>(64 * 64, 0xFF123456u)));
    const std::vector<uint8_t> bytes = fileBytes("whole.png", 100);
    // Proves that the picture has at least 100 bytes. The signature and IHDR take the first 33, so
    // the cut falls after a complete header.
    ASSERT_EQ(bytes.size(), 100u);
    ASSERT_TRUE(writeBytes(path("cut.png"), bytes));

    for (const char* name : {"missing.png", "text.png", "tiny.png", "cut.png"}) {
        SCOPED_TRACE(name);
        DecodedImage image = decodePng(path(name).c_str());
        EXPECT_FALSE(image.pixels);
        // The sizes must be zero even for cut.png, whose header gives 64 by 64; a failure part way
        // leaves no half-filled result.
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.height, 0);
    }
    // A null path counts as one more failure and must give an image without pixels.
    EXPECT_FALSE(decodePng(nullptr).pixels);
}

} // namespace
