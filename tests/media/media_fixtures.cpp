// Writers of the tests' own PNG, font and WAV files.
#include "tests/media/media_fixtures.h"

#include "tests/support/unique_folder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Builds font and WAV files as byte vectors in memory and puts them on disk through writeBytes, in
// a folder made on first request and removed at exit. FontFixture keeps its strip, glyph ends and
// character table in step through addGlyph; header() and bytes() then serialise whatever the
// fields hold, so a test may alter them in between. Font fields are big-endian and WAV fields
// little-endian, hence the two integer writers. madeFolder is the state that fixtureFolder shares
// with the exit handler.
std::string madeFolder;

void removeFixtureFolder()
{
    // The error_code overload reports failure without throwing; an exception leaving an exit
    // handler would terminate the process.
    std::error_code ignored;
    std::filesystem::remove_all(madeFolder, ignored);
}

} // namespace

std::string fixtureFolder()
{
    static std::string folder;
    if (folder.empty()) {
        const std::filesystem::path temporary = std::filesystem::temp_directory_path();
        madeFolder = makeUniqueFolder(temporary, "umbergrid-media").string();
        if (!madeFolder.empty()) {
            // Registered only when a folder was made, so the fallback, the shared temporary
            // directory itself, never reaches remove_all.
            std::atexit(removeFixtureFolder);
            folder = madeFolder + "/";
        } else {
            folder = temporary.string() + "/";
        }
    }
    return folder;
}

FontFixture::FontFixture()
{
    // Zero is a valid glyph number, so an unused character needs a negative mark.
    for (int16_t& glyph : glyphOf)
        glyph = -1;
}

int FontFixture::addGlyph(char c, int32_t width, uint32_t colour)
{
    // glyphEnds is indexed by glyph number, glyphOf by character code. Widths 3 and then 5 give
    // glyphs 0 and 1 with ends 3 and 8.
    const int g = glyphs++;
    for (int32_t i = 0; i < width; ++i)
        columnColours.push_back(colour);
    // Replaces any imageWidth set earlier; a test that wants a width unlike its columns must set
    // it after the last glyph.
    imageWidth = static_cast<int32_t>(columnColours.size());
    glyphEnds[g] = imageWidth;
    // A plain char may be signed, and a code above 127 would then index before the table.
    glyphOf[static_cast<unsigned char>(c)] = static_cast<int16_t>(g);
    return g;
}

namespace {

void putBig32(std::vector<uint8_t>& out, std::size_t at, int32_t value)
{
    // Shifting the unsigned value gives the two's complement bytes: -1 becomes four bytes of 255.
    const auto v = static_cast<uint32_t>(value);
    out[at] = static_cast<uint8_t>(v >> 24);
    out[at + 1] = static_cast<uint8_t>(v >> 16);
    out[at + 2] = static_cast<uint8_t>(v >> 8);
    out[at + 3] = static_cast<uint8_t>(v);
}

void putLittle(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

std::vector<uint8_t> FontFixture::header() const
{
    const bool latin1 = format == 3;
    // In format 2 the ends fill 36 to 547 and the numbers 548 to 675; format 3 adds 512 and 128
    // bytes more. Bytes 8 to 11 are not written below and stay zero.
    std::vector<uint8_t> out(latin1 ? 1316 : 676, 0);
    std::memcpy(out.data(), "KTFN", 4);
    putBig32(out, 4, format);
    putBig32(out, 12, imageWidth);
    putBig32(out, 16, glyphHeight);
    putBig32(out, 20, spacing);
    putBig32(out, 24, spaceWidth);
    putBig32(out, 28, fixedAdvance);
    putBig32(out, 32, digitAdvance);
    // Each range of 128 codes: its ends, then its glyph numbers (format 3
    // writes no glyph as 255, format 2 as a negative byte).
    const std::size_t endsAt[2] = {36, 676}, numbersAt[2] = {548, 1188};
    for (int range = 0; range < (latin1 ? 2 : 1); ++range) {
        for (int i = 0; i < 128; ++i) {
            putBig32(out, endsAt[range] + 4 * i, glyphEnds[128 * range + i]);
            const int glyph = glyphOf[128 * range + i];
            out[numbersAt[range] + i] = static_cast<uint8_t>(glyph < 0 ? 255 : glyph);
        }
    }
    return out;
}

std::vector<uint8_t> FontFixture::bytes() const
{
    std::vector<uint8_t> out = header();
    if (imageWidth > 0 && glyphHeight > 0) {
        for (int32_t y = 0; y < glyphHeight; ++y) {
            for (int32_t x = 0; x < imageWidth; ++x) {
                // An imageWidth set beyond the columns is filled up with transparent black.
                uint32_t p = x < static_cast<int32_t>(columnColours.size()) ? columnColours[x] : 0;
                out.push_back(static_cast<uint8_t>(p >> 24));
                out.push_back(static_cast<uint8_t>(p >> 16));
                out.push_back(static_cast<uint8_t>(p >> 8));
                out.push_back(static_cast<uint8_t>(p));
            }
        }
    }
    return out;
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    // An empty vector may hold no buffer at all, which fwrite must not get.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; its result counts
    // because buffered bytes may fail only then.
    return std::fclose(out) == 0 && ok;
}

std::vector<uint8_t> waveBytes(const std::vector<uint8_t>& formatChunk, const std::vector<uint8_t>& data,
                               int64_t declaredDataSize)
{
    std::vector<uint8_t> body;
    putTag(body, "WAVE");
    putTag(body, "fmt ");
    putLittle(body, static_cast<uint32_t>(formatChunk.size()), 4);
    body.insert(body.end(), formatChunk.begin(), formatChunk.end());
    // RIFF chunks start at even offsets; the pad byte is not counted in the chunk's size.
    if (formatChunk.size() & 1)
        body.push_back(0);
    putTag(body, "data");
    // A declared size changes only this field, so a test can announce more or less data than
    // follows. The RIFF size below still counts the real body.
    putLittle(body, static_cast<uint32_t>(declaredDataSize >= 0 ? declaredDataSize : data.size()), 4);
    body.insert(body.end(), data.begin(), data.end());

    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    putLittle(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> pcmFormat(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t tag)
{
    std::vector<uint8_t> out;
    // Bytes per frame: 16-bit mono gives 2, and at 44100 Hz a byte rate of 88200.
    const uint16_t blockAlign = static_cast<uint16_t>(channels * (bits / 8));
    putLittle(out, tag, 2);
    putLittle(out, channels, 2);
    putLittle(out, rate, 4);
    putLittle(out, rate * blockAlign, 4);
    putLittle(out, blockAlign, 2);
    putLittle(out, bits, 2);
    return out;
}
