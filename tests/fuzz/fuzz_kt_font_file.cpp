// Fuzz target: the .fnt reader on any bytes. A file that reads has format 2
// or 3, a strip size the file holds after its format's header, the whole
// pixel block and glyph numbers that stay inside the glyph tables; one that
// does not has no pixel block and a reason.
#include "media/kt_font_file.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    KtFontFile font;
    std::string failure;
    if (!font.read(inputAsFile(data, size), &failure)) {
        if (font.pixels || failure.empty())
            std::abort();
        return 0;
    }
    if ((font.format != fontFormatWithPixels && font.format != fontFormatLatin1) || !font.pixels ||
        !failure.empty())
        std::abort();
    const std::size_t bytes = font.pixelBytes();
    if (size < font.headerBytes() || bytes > size - font.headerBytes())
        std::abort();
    for (int code = 0; code < fontGlyphCount; ++code) {
        const int glyph = font.glyphOf[code];
        const int glyphs = font.format == fontFormatLatin1 ? fontGlyphCount - 1 : fontAsciiGlyphCount;
        if (glyph >= glyphs || (glyph < 0 && glyph != -1) || (code >= fontAsciiGlyphCount && glyph >= 0 &&
                                                               font.format == fontFormatWithPixels))
            std::abort();
    }
    if (bytes > 0) {
        volatile uint8_t sum = font.pixels[0] ^ font.pixels[bytes - 1];
        (void)sum;
    }
    return 0;
}
