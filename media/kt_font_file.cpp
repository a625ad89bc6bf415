// Reading .fnt files of format 2 and 3: the header, its conversion from
// big-endian, and the pixel block, with every size checked against the file
// before it is read.
#include "media/kt_font_file.h"

#include "media/load_failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>

namespace {

int32_t bigEndian32(const uint8_t* p)
{
    return static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                                (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]));
}

uint32_t asRead32(const uint8_t* p)
{
    uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

class OpenFile {
public:
    explicit OpenFile(const char* name) : file(std::fopen(name, "rb")) {}
    ~OpenFile()
    {
        if (file)
            std::fclose(file);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    std::FILE* get() const { return file; }

private:
    std::FILE* file;
};

// The file's size, or -1 (with errno set) when it cannot be found. A folder
// opens like a file but has no size.
long long sizeOf(std::FILE* file)
{
    struct stat info;
    if (fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    if (std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    long long size = std::ftell(file);
    if (std::fseek(file, 0, SEEK_SET) != 0)
        return -1;
    return size;
}

// What stopped a read of the file short: an error or its end.
std::string shortReadProblem(std::FILE* file)
{
    return std::ferror(file) ? fileAccessProblem(errno) : fileCutShort;
}

bool fail(std::string* failure, std::string reason)
{
    if (failure)
        *failure = std::move(reason);
    return false;
}

} // namespace

void KtFontFile::clear()
{
    pixels.reset();
    reserved0 = reserved8 = 0;
    format = imageWidth = glyphHeight = 0;
    spacing = spaceWidth = fixedAdvance = digitAdvance = 0;
    std::memset(glyphEnds, 0, sizeof glyphEnds);
    std::memset(glyphOf, 0, sizeof glyphOf);
}

std::size_t KtFontFile::pixelBytes() const
{
    if (imageWidth <= 0 || glyphHeight <= 0)
        return 0;
    return static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(glyphHeight) * 4;
}

std::size_t KtFontFile::headerBytes() const
{
    return format == fontFormatLatin1 ? fontLatin1HeaderBytes : fontHeaderBytes;
}

namespace {

// The glyph tables of one range of codes: ends at endsAt, numbers at
// numbersAt, signed (format 2) or unsigned with 255 for none (format 3).
void readGlyphTables(KtFontFile& font, const uint8_t* header, int firstCode, std::size_t endsAt,
                     std::size_t numbersAt)
{
    for (int i = 0; i < fontAsciiGlyphCount; ++i) {
        font.glyphEnds[firstCode + i] = bigEndian32(header + endsAt + 4 * i);
        const uint8_t number = header[numbersAt + i];
        if (font.format == fontFormatLatin1)
            font.glyphOf[firstCode + i] = number == 255 ? -1 : number;
        else
            font.glyphOf[firstCode + i] = static_cast<int8_t>(number) < 0 ? -1 : number;
    }
}

// The metrics of the format-2 part of the header.
void readMetrics(KtFontFile& font, const uint8_t* header)
{
    font.reserved0 = asRead32(header);
    font.format = bigEndian32(header + 4);
    font.reserved8 = asRead32(header + 8);
    font.imageWidth = bigEndian32(header + 12);
    font.glyphHeight = bigEndian32(header + 16);
    font.spacing = bigEndian32(header + 20);
    font.spaceWidth = bigEndian32(header + 24);
    font.fixedAdvance = bigEndian32(header + 28);
    font.digitAdvance = bigEndian32(header + 32);
}

} // namespace

bool KtFontFile::read(const char* fileName, std::string* failure)
{
    clear();
    if (!fileName)
        return fail(failure, "no file name");
    OpenFile file(fileName);
    if (!file.get())
        return fail(failure, fileAccessProblem(errno));
    long long size = sizeOf(file.get());
    if (size < 0)
        return fail(failure, fileAccessProblem(errno));
    if (size == 0)
        return fail(failure, "file is empty");
    if (size < static_cast<long long>(fontHeaderBytes))
        return fail(failure, fileCutShort);

    uint8_t header[fontLatin1HeaderBytes];
    if (std::fread(header, 1, fontHeaderBytes, file.get()) != fontHeaderBytes)
        return fail(failure, shortReadProblem(file.get()));
    readMetrics(*this, header);
    readGlyphTables(*this, header, 0, 36, 548);
    for (int code = fontAsciiGlyphCount; code < fontGlyphCount; ++code)
        glyphOf[code] = -1;
    if (format != fontFormatWithPixels && format != fontFormatLatin1)
        return fail(failure, "not a font file");
    if (format == fontFormatLatin1) {
        if (size < static_cast<long long>(fontLatin1HeaderBytes))
            return fail(failure, fileCutShort);
        const std::size_t rest = fontLatin1HeaderBytes - fontHeaderBytes;
        if (std::fread(header + fontHeaderBytes, 1, rest, file.get()) != rest)
            return fail(failure, shortReadProblem(file.get()));
        readGlyphTables(*this, header, fontAsciiGlyphCount, 676, 1188);
    }
    return readPixels(file.get(), size, failure);
}

bool KtFontFile::readPixels(std::FILE* file, long long size, std::string* failure)
{
    // A negative size, or one past 32 bits, is no strip any file can hold.
    if (imageWidth < 0 || glyphHeight < 0)
        return fail(failure, "bad glyph strip size");
    // Both sides are below 2^31, so their product fits 64 bits; it is
    // bounded before the factor 4 is applied.
    const long long strip = static_cast<long long>(imageWidth) * glyphHeight;
    if (strip > INT32_MAX / 4)
        return fail(failure, "bad glyph strip size");
    const long long blockBytes = strip * 4;
    if (size - static_cast<long long>(headerBytes()) < blockBytes)
        return fail(failure, fileCutShort);

    auto block = std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[blockBytes > 0 ? blockBytes : 1]);
    if (!block)
        return fail(failure, "out of memory");
    if (std::fread(block.get(), 1, static_cast<std::size_t>(blockBytes), file) !=
        static_cast<std::size_t>(blockBytes))
        return fail(failure, shortReadProblem(file));
    pixels = std::move(block);
    return true;
}
