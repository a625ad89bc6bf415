// The .fnt bitmap-font file: a header of big-endian metrics and glyph
// tables, followed by the glyph strip as 4-byte pixels (alpha, red, green,
// blue), one row of glyphs side by side, rows from the top down.
//
// Format 2 has a 676-byte header whose tables cover the character codes
// 0-127: 128 glyph ends at offset 36 and 128 signed glyph numbers at 548
// (negative: no glyph). Format 3 runs the tables on over the codes 128-255
// (the Latin-1 letters): its first 676 bytes are laid out as format 2's,
// then come 128 more glyph ends (offset 676) and 128 more glyph numbers
// (offset 1188), 1316 bytes in all; its glyph numbers are unsigned, 255
// meaning no glyph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

constexpr std::size_t fontHeaderBytes = 676;        // format 2, the shortest
constexpr std::size_t fontLatin1HeaderBytes = 1316; // format 3
constexpr int fontAsciiGlyphCount = 128;            // the codes format 2 covers
constexpr int fontGlyphCount = 256;                 // every 8-bit code
constexpr int32_t fontFormatWithPixels = 2;
constexpr int32_t fontFormatLatin1 = 3;

struct KtFontFile {
    uint32_t reserved0 = 0;     // offset 0, kept as read
    int32_t format = 0;         // 2 or 3
    uint32_t reserved8 = 0;     // offset 8, kept as read
    int32_t imageWidth = 0;     // width of the glyph strip
    int32_t glyphHeight = 0;    // height of the strip and of every glyph
    int32_t spacing = 0;        // after every glyph and space, and between lines
    int32_t spaceWidth = 0;     // advance of a space; 0: spaces take no room
    int32_t fixedAdvance = 0;   // > 0: every glyph advances by this, centred
    int32_t digitAdvance = 0;   // > 0 (and no fixed advance): the digits' advance
    int32_t glyphEnds[fontGlyphCount] = {}; // column just right of each glyph
    int16_t glyphOf[fontGlyphCount] = {};   // glyph of each character code; < 0: none
    std::unique_ptr<uint8_t[]> pixels;      // imageWidth * glyphHeight * 4 bytes

    KtFontFile() = default;
    KtFontFile(const KtFontFile&) = delete;
    KtFontFile& operator=(const KtFontFile&) = delete;

    // Reads the header and the pixel block. Fails for a missing file, one
    // shorter than its header, a format other than 2 or 3, a negative strip
    // size,
    // a pixel block too large for 32 bits, or a file too short for its
    // pixel block. A header read before the failure stays in the record, and
    // failure (when given) says in a few words what was wrong.
    bool read(const char* fileName, std::string* failure = nullptr);
    // Every field zero, no pixel block.
    void clear();

    // The bytes of the pixel block the header asks for.
    std::size_t pixelBytes() const;
    // Where the pixel block starts: after the header of the file's format.
    std::size_t headerBytes() const;

private:
    // The pixel block, from the file's position just after the header.
    bool readPixels(std::FILE* file, long long size, std::string* failure);
};
