// Bitmap fonts: a .fnt file's glyph strip as a sprite, each glyph drawn as a
// sub-rectangle of it in the strip's own colours, and text measured in
// pixels with line breaks, proportional glyphs, an optional fixed advance for
// every glyph and an optional common advance for the digits.
#pragma once

#include "base/kt_string.h"
#include "media/kt_font_file.h"
#include "media/kt_sprite.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct KtFontCore {
    KtSprite glyphs; // the glyph strip as textures
    KtFontFile file; // metrics and glyph tables; the pixels only until uploaded
};

class KtFont {
public:
    KtFont();
    ~KtFont();
    KtFont(const KtFont&) = delete;
    KtFont& operator=(const KtFont&) = delete;

    // Reads the file and uploads its glyph strip; false when either fails
    // (the font then draws nothing, and the reason is reported once per file
    // name on the standard error stream).
    bool load(const KtString& fileName);

    // Measures: every result below lies within +-2^20 pixels whatever the
    // file's metrics, so layout arithmetic on them cannot overflow.
    //
    // The width of one character without spacing: its advance when it has a
    // glyph, spaceWidth for a space without one, otherwise 0.
    int32_t charWidth(char c) const;
    // The width of the widest line, spacing after every glyph included.
    int32_t textWidth(const KtString& text) const;
    // One line height (spacing + glyphHeight) per line; '\n' starts a line.
    int32_t textHeight(const KtString& text) const;
    int32_t spacing() const;

    // Draws the text with the top-left corner of its first line at (x, y).
    void drawText(int32_t x, int32_t y, const KtString& text) const;
    void drawText(const KtString& text, int32_t x, int32_t y) const { drawText(x, y, text); }
    // Draws each text with its first line's top-left corner at its corner,
    // in the same pixels as one drawText after the other, but with far fewer
    // texture changes where no two glyphs overlap.
    void drawTextEach(const KtPoint* corners, const char* const* texts, std::size_t count) const;

    void release();

    const KtFontFile& file() const { return core->file; }
    const KtSprite& glyphSprite() const { return core->glyphs; }

private:
    std::unique_ptr<KtFontCore> core;
};
