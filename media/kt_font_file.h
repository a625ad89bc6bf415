// The .fnt bitmap-font file: a 676-byte header of big-endian metrics and
// glyph tables, followed by the glyph strip as 4-byte pixels (alpha, red,
// green, blue), one row of glyphs side by side, rows from the top down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

constexpr std::size_t fontHeaderBytes = 676;
constexpr int fontGlyphCount = 128;
constexpr int32_t fontFormatWithPixels = 2;

struct KtFontFile {
    uint32_t reserved0 = 0;     // offset 0, kept as read
    int32_t format = 0;         // must be 2
    uint32_t reserved8 = 0;     // offset 8, kept as read
    int32_t imageWidth = 0;     // width of the glyph strip
    int32_t glyphHeight = 0;    // height of the strip and of every glyph
    int32_t spacing = 0;        // after every glyph and space, and between lines
    int32_t spaceWidth = 0;     // advance of a space; 0: spaces take no room
    int32_t fixedAdvance = 0;   // > 0: every glyph advances by this, centred
    int32_t digitAdvance = 0;   // > 0 (and no fixed advance): the digits' advance
    int32_t glyphEnds[fontGlyphCount] = {}; // column just right of each glyph
    int8_t glyphOf[fontGlyphCount] = {};    // glyph of each character; < 0: none
    std::unique_ptr<uint8_t[]> pixels;      // imageWidth * glyphHeight * 4 bytes

    KtFontFile() = default;
    KtFontFile(const KtFontFile&) = delete;
    KtFontFile& operator=(const KtFontFile&) = delete;

    // Reads the header and the pixel block. Fails for a missing file, one
    // shorter than the header, a format other than 2, a negative strip size,
    // a pixel block too large for 32 bits, or a file too short for its
    // pixel block. A header read before the failure stays in the record, and
    // failure (when given) says in a few words what was wrong.
    bool read(const char* fileName, std::string* failure = nullptr);
    // Every field zero, no pixel block.
    void clear();

    // The bytes of the pixel block the header asks for.
    std::size_t pixelBytes() const;
};
