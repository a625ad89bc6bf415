// Small media files written by the tests themselves: PNG pictures (through
// the shared PNG writer), .fnt fonts and RIFF WAV files byte by byte, in a
// private folder.
#pragma once

#include "tests/support/png_writer.h"

#include <cstdint>
#include <string>
#include <vector>

// A fresh folder for this test process's files; the path ends in '/'.
std::string fixtureFolder();

// The header fields of a .fnt file and its glyph strip.
struct FontFixture {
    int32_t format = 2;
    int32_t imageWidth = 0;
    int32_t glyphHeight = 0;
    int32_t spacing = 0;
    int32_t spaceWidth = 0;
    int32_t fixedAdvance = 0;
    int32_t digitAdvance = 0;
    // Format 2 writes the first 128 entries of each table, format 3 all.
    int32_t glyphEnds[256] = {};
    int16_t glyphOf[256];
    std::vector<uint32_t> columnColours; // 0xAARRGGBB of each strip column

    FontFixture(); // every character without a glyph

    // Appends a glyph of the given width and colour to the strip for the
    // character and returns its index.
    int addGlyph(char c, int32_t width, uint32_t colour);
    // The file's bytes: header, then imageWidth x glyphHeight pixels (alpha,
    // red, green, blue), each column in its colour.
    std::vector<uint8_t> bytes() const;
    // The header bytes alone: 676 in format 2, 1316 in format 3.
    std::vector<uint8_t> header() const;

    int glyphs = 0;
};

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A RIFF WAVE file: a "fmt " chunk holding formatChunk, then a "data" chunk
// holding data (declared with dataSize when it is not -1).
std::vector<uint8_t> waveBytes(const std::vector<uint8_t>& formatChunk, const std::vector<uint8_t>& data,
                               int64_t declaredDataSize = -1);
// The 16-byte PCM format record.
std::vector<uint8_t> pcmFormat(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t tag = 1);
