// Bitmap fonts: glyph lookup, advances, measuring and drawing text. Widths
// are measured as the glyph table gives them; a glyph whose ends lie outside
// the strip, or run backwards, still moves the pen but draws nothing.
#include "media/kt_font.h"

#include "media/load_failure.h"

namespace {

constexpr int noGlyph = -1;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int32_t clampTo32(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Measures handed out for layout are bounded far beyond any screen, so that
// a font file with absurd metrics (or the header of one that failed to load)
// cannot make its callers' arithmetic overflow.
constexpr int64_t measureLimit = 1 << 20;

int32_t boundedMeasure(int64_t value)
{
    if (value > measureLimit)
        return static_cast<int32_t>(measureLimit);
    if (value < -measureLimit)
        return static_cast<int32_t>(-measureLimit);
    return static_cast<int32_t>(value);
}

// The strip columns of one glyph as the table gives them.
struct GlyphSpan {
    int32_t start = 0;
    int32_t end = 0;

    int64_t width() const { return static_cast<int64_t>(end) - start; }
    bool drawable(int32_t stripWidth) const { return start >= 0 && start < end && end <= stripWidth; }
};

class FontMetrics {
public:
    explicit FontMetrics(const KtFontFile& f) : file(f) {}

    // The glyph of a character, or noGlyph. In a format-2 file the codes
    // 128 ... 255 have none.
    int glyphOf(char c) const
    {
        const int g = file.glyphOf[static_cast<unsigned char>(c)];
        return g >= 0 ? g : noGlyph;
    }

    GlyphSpan span(int g) const
    {
        GlyphSpan s;
        s.start = g == 0 ? 0 : file.glyphEnds[g - 1];
        s.end = file.glyphEnds[g];
        return s;
    }

    int64_t advance(char c, int g) const
    {
        if (file.fixedAdvance > 0)
            return file.fixedAdvance;
        if (file.digitAdvance > 0 && isDigit(c))
            return file.digitAdvance;
        return span(g).width();
    }

    // How far the glyph is drawn right of the pen: centred in its cell.
    int64_t drawOffset(char c, int32_t width) const
    {
        if (file.fixedAdvance > 0)
            return (static_cast<int64_t>(file.fixedAdvance) - width) / 2;
        if (file.digitAdvance > 0 && isDigit(c))
            return (static_cast<int64_t>(file.digitAdvance) - width) / 2;
        return 0;
    }

    const KtFontFile& file;
};

} // namespace

KtFont::KtFont() : core(new KtFontCore) {}

KtFont::~KtFont()
{
    release();
}

bool KtFont::load(const KtString& fileName)
{
    core->glyphs.release();
    std::string failure;
    if (!core->file.read(fileName.text(), &failure)) {
        if (fileName.text())
            reportLoadFailure(fileName.text(), failure);
        return false;
    }
    KtFontFile& f = core->file;
    if (!core->glyphs.uploadPixels(f.pixels.get(), f.imageWidth, f.glyphHeight, f.imageWidth)) {
        reportLoadFailure(fileName.text(), "cannot make its textures");
        return false;
    }
    // The textures hold the strip now; nothing reads the pixels again.
    f.pixels.reset();
    return true;
}

int32_t KtFont::charWidth(char c) const
{
    const FontMetrics metrics(core->file);
    const int g = metrics.glyphOf(c);
    if (g != noGlyph)
        return boundedMeasure(metrics.advance(c, g));
    return c == ' ' ? boundedMeasure(core->file.spaceWidth) : 0;
}

int32_t KtFont::textWidth(const KtString& text) const
{
    const char* chars = text.text();
    if (!chars)
        return 0;
    const FontMetrics metrics(core->file);
    const KtFontFile& f = core->file;
    int64_t line = 0;
    int64_t widest = 0;
    for (const char* p = chars; *p; ++p) {
        const char c = *p;
        if (c == '\n') {
            if (line > widest)
                widest = line;
            line = 0;
        } else if (c == ' ') {
            if (f.spaceWidth != 0)
                line += static_cast<int64_t>(f.spaceWidth) + f.spacing;
        } else if (int g = metrics.glyphOf(c); g != noGlyph) {
            line += metrics.advance(c, g) + f.spacing;
        }
    }
    return boundedMeasure(line > widest ? line : widest);
}

int32_t KtFont::textHeight(const KtString& text) const
{
    const KtFontFile& f = core->file;
    const int64_t lineHeight = static_cast<int64_t>(f.spacing) + f.glyphHeight;
    int64_t lines = 1;
    if (const char* chars = text.text()) {
        for (const char* p = chars; *p; ++p)
            lines += *p == '\n';
    }
    return boundedMeasure(lineHeight * lines);
}

int32_t KtFont::spacing() const
{
    return boundedMeasure(core->file.spacing);
}

namespace {

// The glyphs of one or more texts, gathered to be drawn together: tile by
// tile when none overlaps another (Sprite::drawPieces). Drawn in batches
// of a fixed size, so drawing allocates nothing.
class GlyphBatch {
public:
    explicit GlyphBatch(const KtSprite& strip) : glyphs(strip) {}
    ~GlyphBatch() { flush(); }
    GlyphBatch(const GlyphBatch&) = delete;
    GlyphBatch& operator=(const GlyphBatch&) = delete;

    void add(const KtRect& source, KtPoint corner)
    {
        if (count == capacity)
            flush();
        sources[count] = source;
        corners[count] = corner;
        ++count;
    }
    void flush()
    {
        glyphs.drawPieces(sources, corners, count);
        count = 0;
    }

private:
    static constexpr std::size_t capacity = 128;
    const KtSprite& glyphs;
    KtRect sources[capacity];
    KtPoint corners[capacity];
    std::size_t count = 0;
};

// Adds the glyphs of the text with the top-left corner of its first line
// at (x, y).
void addText(GlyphBatch& batch, const KtFontFile& f, int32_t x, int32_t y, const char* chars)
{
    const FontMetrics metrics(f);
    int32_t penX = x;
    int32_t penY = y;
    for (const char* p = chars; *p; ++p) {
        const char c = *p;
        if (c == '\n') {
            penX = x;
            penY = clampTo32(static_cast<int64_t>(penY) + f.spacing + f.glyphHeight);
        } else if (c == ' ') {
            if (f.spaceWidth != 0)
                penX = clampTo32(static_cast<int64_t>(penX) + f.spacing + f.spaceWidth);
        } else if (int g = metrics.glyphOf(c); g != noGlyph) {
            const GlyphSpan s = metrics.span(g);
            if (s.drawable(f.imageWidth)) {
                const auto width = static_cast<int32_t>(s.width());
                batch.add(KtRect(s.start, 0, width, f.glyphHeight),
                          KtPoint(clampTo32(penX + metrics.drawOffset(c, width)), penY));
            }
            penX = clampTo32(penX + metrics.advance(c, g) + f.spacing);
        }
    }
}

} // namespace

void KtFont::drawText(int32_t x, int32_t y, const KtString& text) const
{
    const char* chars = text.text();
    if (!chars)
        return;
    GlyphBatch batch(core->glyphs);
    addText(batch, core->file, x, y, chars);
}

void KtFont::drawTextEach(const KtPoint* corners, const char* const* texts, std::size_t count) const
{
    GlyphBatch batch(core->glyphs);
    for (std::size_t i = 0; i < count; ++i) {
        if (texts[i])
            addText(batch, core->file, corners[i].x, corners[i].y, texts[i]);
    }
}

void KtFont::release()
{
    core->glyphs.release();
    core->file.clear();
}
