// Fitting a line into its room: a text that fits is kept, a wider one cut
// with an ellipsis at the widest beginning that fits with it, spaces before
// the ellipsis dropped, and nothing at all where not even the ellipsis fits.
#include "media/text_fitting.h"

#include "tests/media/gl_test.h"
#include "tests/media/media_fixtures.h"

namespace {

// 'A' 3 pixels, 'W' 9, '.' 1, spaces 2, spacing 1 after each.
FontFixture fixture()
{
    FontFixture font;
    font.glyphHeight = 4;
    font.spacing = 1;
    font.spaceWidth = 2;
    font.addGlyph('A', 3, 0xFFFF0000);
    font.addGlyph('W', 9, 0xFF00FF00);
    font.addGlyph('.', 1, 0xFF0000FF);
    return font;
}

using TextFitting = GlTest;

TEST_F(TextFitting, CutsWithAnEllipsisAtTheRoom)
{
    const std::string path = fixtureFolder() + "fitting.fnt";
    ASSERT_TRUE(writeBytes(path, fixture().bytes()));
    KtFont font;
    ASSERT_TRUE(font.load(KtString::fromText(path.c_str())));
    struct Case {
        const char* text;
        int32_t room;
        const char* fitted;
    };
    const Case cases[] = {
        {"AWA", 18, "AWA"},     // exactly its width
        {"AWA", 17, "A..."},    // 4 + 6; "AW..." would be 20
        {"AWAWA", 20, "AW..."}, // 4 + 10 + 6
        {"A AW", 12, "A..."},   // not "A ..."
        {"WWW", 6, "..."},
        {"WWW", 5, ""},
        {"", 0, ""},
        {"A\xC9", 100, "A\xC9"}, // a byte without a glyph takes no room
    };
    for (const Case& c : cases) {
        const KtString fitted = fittedText(font, KtString::fromText(c.text), c.room);
        EXPECT_STREQ(fitted.c_str(), c.fitted) << c.text << " in " << c.room;
        EXPECT_LE(font.textWidth(fitted), c.room) << c.text << " in " << c.room;
    }
}

} // namespace
