// Sprites in the offscreen GL context: the power-of-two tiling and the one
// texture where any side is allowed, transparent margins left out, drawing
// whole pictures and parts of them across tile seams, alpha, rotation, and
// files that give no picture. Everything is checked on the pixels read back.
#include "media/kt_sprite.h"

#include "display/gl_textures.h"

#include "tests/media/gl_test.h"
#include "tests/media/media_fixtures.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// A picture in which every pixel tells where it is.
uint32_t patternAt(int x, int y)
{
    return 0xFF000000u | (uint32_t(x & 0xFF) << 16) | (uint32_t(y & 0xFF) << 8) |
           (uint32_t((x >> 8) & 3) << 4) | uint32_t((y >> 8) & 3);
}

std::vector<uint32_t> pattern(int width, int height)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(patternAt(x, y));
    return pixels;
}

// 0xAARRGGBB pixels as the bytes uploadPixels takes: alpha, red, green, blue.
std::vector<uint8_t> argbBytes(const std::vector<uint32_t>& pixels)
{
    std::vector<uint8_t> bytes;
    for (uint32_t p : pixels)
        for (int shift : {24, 16, 8, 0})
            bytes.push_back(static_cast<uint8_t>(p >> shift));
    return bytes;
}

bool upload(KtSprite& sprite, int width, int height, uint32_t colour)
{
    const auto bytes = argbBytes(std::vector<uint32_t>(static_cast<std::size_t>(width) * height, colour));
    return sprite.uploadPixels(bytes.data(), width, height);
}

// How many pixels of two frames differ in colour.
int pixelsDiffering(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int differing = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        differing += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    return differing + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

// A rectangle's fields, for comparing.
std::vector<int32_t> sidesOf(const KtRect& r)
{
    return {r.x, r.y, r.w, r.h};
}

// How many pixels of the screen differ from the pattern when a screen-sized
// pattern picture is drawn over magenta.
int wrongScreenPixels(const KtSprite& sprite)
{
    fillRect(KtColour(0xFFFF00FF), KtRect(0, 0, 800, 600));
    sprite.draw();
    const std::vector<uint32_t> frame = readFramePixels();
    int wrong = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            wrong += framePixel(frame, x, y) != patternAt(x, y);
    return wrong;
}

std::vector<int32_t> tileSides(int32_t n)
{
    std::vector<int32_t> sides;
    for (int32_t i = 0, left = n; i < tileCount(n); ++i) {
        sides.push_back(tileSize(left));
        left -= sides.back();
    }
    return sides;
}

// The power-of-two cut has the seams, so every test draws through it
// unless it pins the other rule itself.
class SpriteTest : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        pinTextureSides(TextureSides::PowersOfTwoOnly);
    }
    void TearDown() override
    {
        pinTextureSides(TextureSides::AskTheContext);
        GlTest::TearDown();
    }
};

TEST_F(SpriteTest, TileSidesAreTheBinaryDigitsOrWholeCappedAtTheLargestTexture)
{
    const int32_t largest = maxTextureSize;
    maxTextureSize = 512;
    EXPECT_EQ(tileSides(800), (std::vector<int32_t>{512, 256, 32}));
    EXPECT_EQ(tileSides(600), (std::vector<int32_t>{512, 64, 16, 8}));
    EXPECT_EQ(tileSides(1300), (std::vector<int32_t>{512, 512, 256, 16, 4}));
    EXPECT_EQ(tileSides(1), (std::vector<int32_t>{1}));
    EXPECT_TRUE(tileSides(0).empty());
    EXPECT_TRUE(tileSides(-7).empty());
    EXPECT_EQ(tileSize(0), 1);

    pinTextureSides(TextureSides::AnySide);
    EXPECT_EQ(tileSides(500), (std::vector<int32_t>{500}));
    EXPECT_EQ(tileSides(1300), (std::vector<int32_t>{512, 512, 276}));
    EXPECT_EQ(tileSides(1), (std::vector<int32_t>{1}));
    EXPECT_TRUE(tileSides(0).empty());
    EXPECT_EQ(tileSize(0), 1);
    maxTextureSize = largest;
}

TEST_F(SpriteTest, TheContextAllowsAnySideAndAScreenSizedPictureIsThenOneTexture)
{
    pinTextureSides(TextureSides::AskTheContext);
    EXPECT_TRUE(anyTextureSideAllowed()) << "llvmpipe offers GL 2.0 and later";
    KtSprite sprite;
    const auto bytes = argbBytes(pattern(800, 600));
    ASSERT_TRUE(sprite.uploadPixels(bytes.data(), 800, 600));
    const KtSpriteCore& tiles = sprite.tiles();
    ASSERT_EQ(tiles.tilesAcross * tiles.tilesDown, 1);
    EXPECT_EQ(tiles.tileWidths[0], 800);
    EXPECT_EQ(tiles.tileHeights[0], 600);
    EXPECT_EQ(wrongScreenPixels(sprite), 0);
}

TEST_F(SpriteTest, AScreenSizedPictureMakesTwelveTilesAndCoversTheScreenExactly)
{
    const std::string file = fixtureFolder() + "screen.png";
    ASSERT_TRUE(writeArgbPng(file, 800, 600, pattern(800, 600)));
    KtSprite sprite(KtString::fromText(file.c_str()));
    ASSERT_FALSE(sprite.isEmpty());
    EXPECT_EQ(sprite.rect().w, 800);
    EXPECT_EQ(sprite.rect().h, 600);
    const KtSpriteCore& tiles = sprite.tiles();
    ASSERT_GE(maxTextureSize, 512);
    ASSERT_EQ(tiles.tilesAcross, 3);
    ASSERT_EQ(tiles.tilesDown, 4);
    EXPECT_EQ(std::vector<int32_t>(tiles.tileWidths.get(), tiles.tileWidths.get() + 3),
              (std::vector<int32_t>{512, 256, 32}));
    EXPECT_EQ(std::vector<int32_t>(tiles.tileHeights.get(), tiles.tileHeights.get() + 4),
              (std::vector<int32_t>{512, 64, 16, 8}));
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(glIsTexture(tiles.textures[i]));

    EXPECT_EQ(wrongScreenPixels(sprite), 0);
}

TEST_F(SpriteTest, APartAcrossTileSeamsDrawsWithoutASeam)
{
    KtSprite sprite;
    const auto bytes = argbBytes(pattern(800, 600));
    ASSERT_TRUE(sprite.uploadPixels(bytes.data(), 800, 600));
    // Columns 500 ... 529 cross the 512 seam; rows 80 ... 99 cross the
    // seam 88 rows below the top (the 512-row band starts at the bottom).
    const KtRect source(500, 80, 30, 20);
    paintFrame(0x000000);
    sprite.draw(source, KtRect(100, 200, 30, 20), 0, 0, 0, 1.0f);
    sprite.draw(source, KtRect(300, 300, 60, 40), 0, 0, 0, 1.0f); // twice the size
    const std::vector<uint32_t> frame = readFramePixels();
    int wrong = 0;
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 30; ++i)
            wrong += framePixel(frame, 100 + i, 200 + j) != patternAt(500 + i, 80 + j);
    for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 60; ++i)
            wrong += framePixel(frame, 300 + i, 300 + j) != patternAt(500 + i / 2, 80 + j / 2);
    EXPECT_EQ(wrong, 0);
    for (auto [x, y] : {std::pair{99, 200}, {130, 200}, {100, 199}, {100, 220}, {360, 300}, {300, 340}})
        EXPECT_EQ(rgbAt(frame, x, y), 0u) << x << "," << y;
}

TEST_F(SpriteTest, AlphaIsClampedToTransparentAndOpaque)
{
    KtSprite sprite;
    ASSERT_TRUE(upload(sprite, 16, 16, 0xFFFFFFFF));
    paintFrame(0xFF0000);
    sprite.draw(sprite.rect(), KtRect(0, 0, 16, 16), 0, 0, 0, -0.5f);
    sprite.draw(sprite.rect(), KtRect(20, 0, 16, 16), 0, 0, 0, 2.0f);
    sprite.draw(sprite.rect(), KtRect(40, 0, 16, 16), 0, 0, 0, 0.5f);
    const std::vector<uint32_t> frame = readFramePixels();
    EXPECT_EQ(rgbAt(frame, 8, 8), 0xFF0000u);
    EXPECT_EQ(rgbAt(frame, 28, 8), 0xFFFFFFu);
    const uint32_t half = rgbAt(frame, 48, 8);
    EXPECT_EQ(half >> 16, 0xFFu);
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 2);
    // The current colour is opaque white again afterwards.
    sprite.drawAt(60, 0);
    EXPECT_EQ(rgbAt(readFramePixels(), 68, 8), 0xFFFFFFu);
}

TEST_F(SpriteTest, AnglesTurnByTheirRemainderClockwiseForPositiveZ)
{
    KtSprite bar;
    ASSERT_TRUE(upload(bar, 200, 10, 0xFFFFFFFF));
    const KtRect around(300, 295, 200, 10); // centred on (400, 300)
    auto drawTurned = [&](int angle) {
        paintFrame(0x000000);
        bar.draw(bar.rect(), around, 0, 0, angle, 1.0f);
        return readFramePixels();
    };
    const auto turned370 = drawTurned(370);
    const auto turned10 = drawTurned(10);
    const auto turnedMinus370 = drawTurned(-370);
    const auto turnedMinus10 = drawTurned(-10);
    const auto straight = drawTurned(0);
    EXPECT_TRUE(turned370 == turned10);
    EXPECT_TRUE(turnedMinus370 == turnedMinus10);
    EXPECT_FALSE(turned10 == straight);
    // 90 pixels right of the centre the bar runs 16 pixels lower on screen
    // when turned clockwise, 16 higher when turned the other way.
    EXPECT_EQ(rgbAt(turned10, 490, 316), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(turned10, 490, 284), 0u);
    EXPECT_EQ(rgbAt(turnedMinus10, 490, 284), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(turnedMinus10, 490, 316), 0u);
    EXPECT_EQ(rgbAt(straight, 490, 300), 0xFFFFFFu);
    // The model-view matrix is left as it was.
    bar.drawAt(0, 0);
    EXPECT_EQ(rgbAt(readFramePixels(), 199, 9), 0xFFFFFFu);
}

TEST_F(SpriteTest, AnOddSizedPictureTurnsAboutItsTruncatedCentre)
{
    // 5 x 5 at (100, 100) turns about (102, 102) on screen, so half a turn
    // covers columns 99 ... 103 and rows 101 ... 105.
    KtSprite square;
    ASSERT_TRUE(upload(square, 5, 5, 0xFFFFFFFF));
    paintFrame(0x000000);
    square.draw(square.rect(), KtRect(100, 100, 5, 5), 0, 0, 180, 1.0f);
    const std::vector<uint32_t> frame = readFramePixels();
    EXPECT_EQ(std::count_if(frame.begin(), frame.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; }), 25);
    EXPECT_EQ(rgbAt(frame, 99, 101), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(frame, 103, 105), 0xFFFFFFu);
}

TEST_F(SpriteTest, FilesWithoutAPictureGiveAnEmptyImageThatIsNotEmpty)
{
    const std::string text = fixtureFolder() + "not-a-picture.png";
    ASSERT_TRUE(writeBytes(text, {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}));
    for (const std::string& name : {text, fixtureFolder() + "missing.png"}) {
        SCOPED_TRACE(name);
        KtSprite sprite;
        EXPECT_TRUE(sprite.isEmpty());
        EXPECT_TRUE(sprite.load(KtString::fromText(name.c_str())));
        EXPECT_FALSE(sprite.isEmpty());
        EXPECT_EQ(sprite.width(), 0);
        EXPECT_EQ(sprite.height(), 0);
        paintFrame(0x123456);
        sprite.draw();
        sprite.drawStretched(KtRect(0, 0, 800, 600));
        EXPECT_EQ(rgbAt(readFramePixels(), 0, 0), 0x123456u);
        sprite.release();
        EXPECT_TRUE(sprite.isEmpty());
    }
}

TEST_F(SpriteTest, LoadingAgainReleasesTheOldTextures)
{
    KtSprite sprite;
    ASSERT_TRUE(upload(sprite, 800, 600, 0xFF00FF00));
    const std::vector<uint32_t> old(sprite.tiles().textures.get(), sprite.tiles().textures.get() + 12);
    ASSERT_TRUE(upload(sprite, 1, 1, 0xFFFF0000));
    ASSERT_EQ(sprite.tiles().tilesAcross * sprite.tiles().tilesDown, 1);
    EXPECT_EQ(sprite.tiles().tileWidths[0], 1);
    EXPECT_EQ(sprite.tiles().tileHeights[0], 1);
    const uint32_t kept = sprite.tiles().textures[0];
    for (uint32_t name : old) {
        if (name != kept) {
            EXPECT_FALSE(glIsTexture(name)) << name;
        }
    }
    paintFrame(0x000000);
    sprite.drawStretched(KtRect(10, 10, 4, 4));
    EXPECT_EQ(rgbAt(readFramePixels(), 13, 13), 0xFF0000u);
}

TEST_F(SpriteTest, AnEmptySourceDrawsNothing)
{
    KtSprite sprite;
    ASSERT_TRUE(upload(sprite, 8, 8, 0xFFFFFFFF));
    paintFrame(0x000000);
    sprite.draw(KtRect(2, 2, 0, 4), KtRect(0, 0, 100, 100), 0, 0, 0, 1.0f);
    sprite.draw(KtRect(2, 2, 4, 0), KtRect(0, 0, 100, 100), 0, 0, 0, 1.0f);
    const std::vector<uint32_t> frame = readFramePixels();
    EXPECT_EQ(std::count_if(frame.begin(), frame.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; }), 0);
}

TEST_F(SpriteTest, UploadTakesRowsAStrideApart)
{
    // A 2 x 2 window at (1, 1) of a 4-pixel-wide block.
    const auto block = pattern(4, 3);
    const auto bytes = argbBytes(block);
    KtSprite sprite;
    ASSERT_TRUE(sprite.uploadPixels(bytes.data() + (4 + 1) * 4, 2, 2, 4));
    paintFrame(0x000000);
    sprite.drawAt(KtPoint(50, 60));
    const std::vector<uint32_t> frame = readFramePixels();
    EXPECT_EQ(framePixel(frame, 50, 60), patternAt(1, 1));
    EXPECT_EQ(framePixel(frame, 51, 60), patternAt(2, 1));
    EXPECT_EQ(framePixel(frame, 50, 61), patternAt(1, 2));
    EXPECT_EQ(framePixel(frame, 51, 61), patternAt(2, 2));
    EXPECT_EQ(rgbAt(frame, 52, 60), 0u);
}

} // namespace

namespace {

// Pictures of every kind drawn over a background that shows through: an
// opaque one at full and half alpha, one with a transparent corner and a
// half-transparent one, each also turned; then a translucent fill, which
// must still blend afterwards.
void drawEveryKind(const KtSprite& opaque, const KtSprite& cornered, const KtSprite& translucent)
{
    fillRect(KtColour(0xFF336699), KtRect(0, 0, 800, 600));
    const KtSprite* sprites[] = {&opaque, &cornered, &translucent};
    int x = 0;
    for (const KtSprite* sprite : sprites) {
        for (float alpha : {1.0f, 0.5f}) {
            sprite->draw(sprite->rect(), KtRect(x, 0, 40, 40), 0, 0, 0, alpha);
            sprite->draw(sprite->rect(), KtRect(x, 50, 40, 40), 0, 0, 30, alpha);
            x += 50;
        }
    }
    fillRect(KtColour(0x80FF0000), KtRect(0, 20, 400, 10));
}

} // namespace

TEST_F(SpriteTest, DrawingShortcutsLeaveEveryPixelAsItWas)
{
    std::vector<uint32_t> pixels = pattern(20, 20);
    KtSprite opaque, cornered, translucent;
    ASSERT_TRUE(opaque.uploadPixels(argbBytes(pixels).data(), 20, 20));
    pixels[0] &= 0x00FFFFFF;
    ASSERT_TRUE(cornered.uploadPixels(argbBytes(pixels).data(), 20, 20));
    ASSERT_TRUE(upload(translucent, 20, 20, 0x80FFFF00));
    EXPECT_TRUE(opaque.tiles().opaque);
    EXPECT_FALSE(cornered.tiles().opaque);
    EXPECT_FALSE(translucent.tiles().opaque);

    ASSERT_TRUE(spriteDrawShortcuts) << "the shortcuts are on by default";
    drawEveryKind(opaque, cornered, translucent);
    const std::vector<uint32_t> withShortcuts = readFramePixels();
    spriteDrawShortcuts = false;
    drawEveryKind(opaque, cornered, translucent);
    const std::vector<uint32_t> without = readFramePixels();
    spriteDrawShortcuts = true;
    EXPECT_EQ(pixelsDiffering(withShortcuts, without), 0);
    // The corner shows the background, the half-alpha opaque picture blends.
    EXPECT_EQ(rgbAt(withShortcuts, 101, 1), 0x336699u);
    EXPECT_NE(rgbAt(withShortcuts, 55, 10), rgbAt(withShortcuts, 5, 10));
}

// Parts of a picture across its tile seams, apart, touching, partly off
// screen, and (in the second set) overlapping: tile by tile or one by one,
// the same pixels as drawing each part in turn.
TEST_F(SpriteTest, DrawingPiecesGivesThePixelsOfDrawingThemInTurn)
{
    std::vector<uint32_t> pixels = pattern(100, 40);
    for (std::size_t i = 0; i < pixels.size(); i += 5)
        pixels[i] = (pixels[i] & 0xFFFFFF) | 0x60000000; // some translucent texels
    KtSprite sprite;
    ASSERT_TRUE(sprite.uploadPixels(argbBytes(pixels).data(), 100, 40));
    ASSERT_GT(sprite.tiles().tilesAcross * sprite.tiles().tilesDown, 4);
    const KtRect sources[] = {KtRect(0, 0, 100, 40), KtRect(60, 5, 10, 30), KtRect(30, 0, 40, 40),
                              KtRect(95, 35, 5, 5), KtRect(0, 0, 0, 10)};
    const KtPoint apart[] = {KtPoint(10, 10), KtPoint(110, 10), KtPoint(120, 10), KtPoint(780, 590),
                             KtPoint(300, 300)};
    const KtPoint overlapping[] = {KtPoint(10, 10), KtPoint(50, 20), KtPoint(40, 0), KtPoint(-2, -2),
                                   KtPoint(300, 300)};
    for (const KtPoint* corners : {apart, overlapping}) {
        fillRect(KtColour(0xFF204060), KtRect(0, 0, 800, 600));
        for (std::size_t i = 0; i < 5; ++i)
            sprite.draw(sources[i], KtRect(corners[i].x, corners[i].y, sources[i].w, sources[i].h), 0, 0, 0, 1.0f);
        const std::vector<uint32_t> inTurn = readFramePixels();
        fillRect(KtColour(0xFF204060), KtRect(0, 0, 800, 600));
        sprite.drawPieces(sources, corners, 5);
        const std::vector<uint32_t> pieces = readFramePixels();
        EXPECT_EQ(pixelsDiffering(inTurn, pieces), 0) << (corners == apart ? "apart" : "overlapping");
        EXPECT_NE(rgbAt(pieces, corners[1].x + 5, corners[1].y + 10), 0x204060u) << "the second part is drawn";
    }
}

TEST_F(SpriteTest, DrawingAtEachPointTileByTileGivesThePixelsOfDrawingOneByOne)
{
    std::vector<uint32_t> pixels = pattern(60, 60);
    for (std::size_t i = 0; i < pixels.size(); i += 7)
        pixels[i] = (pixels[i] & 0xFFFFFF) | 0x80000000; // some half-transparent texels
    KtSprite sprite;
    ASSERT_TRUE(sprite.uploadPixels(argbBytes(pixels).data(), 60, 60));
    ASSERT_EQ(sprite.tiles().tilesAcross * sprite.tiles().tilesDown, 16);
    const KtPoint points[] = {KtPoint(0, 0), KtPoint(60, 0), KtPoint(200, 130), KtPoint(770, 570), KtPoint(-20, 300)};
    fillRect(KtColour(0xFF204060), KtRect(0, 0, 800, 600));
    for (const KtPoint& p : points)
        sprite.drawAt(p);
    const std::vector<uint32_t> oneByOne = readFramePixels();
    fillRect(KtColour(0xFF204060), KtRect(0, 0, 800, 600));
    sprite.drawAtEach(points, sizeof points / sizeof points[0]);
    const std::vector<uint32_t> tileByTile = readFramePixels();
    EXPECT_EQ(pixelsDiffering(oneByOne, tileByTile), 0);
    EXPECT_EQ(rgbAt(tileByTile, 201, 131) & 0xFF00FFu, patternAt(1, 1) & 0xFF00FFu);
}

namespace {

// Every way the game draws a picture, over a background that shows
// through: at natural size, parts across the power-of-two seams at natural
// size and three times it, at half alpha, at many points and in pieces;
// through a viewport of the given size, which scales it all as full screen
// does. (Stretched by a factor that is not whole, a tiled picture rounds
// each tile's edges on its own, and turned, a pixel on a seam samples from
// one tile's polygon or the other's, so a texel can move at a seam; the
// game draws nothing either way.)
std::vector<uint32_t> drawnEveryWay(const KtSprite& picture, const KtSprite& cell, int viewportW, int viewportH)
{
    const KtPoint points[] = {KtPoint(500, 400), KtPoint(560, 400), KtPoint(530, 470)};
    const KtRect sources[] = {KtRect(30, 10, 40, 20), KtRect(60, 0, 40, 40), KtRect(0, 30, 12, 10)};
    const KtPoint corners[] = {KtPoint(600, 100), KtPoint(650, 100), KtPoint(700, 100)};
    fillRect(KtColour(0xFF204060), KtRect(0, 0, 800, 600));
    glViewport(0, 0, viewportW, viewportH);
    picture.drawAt(10, 10);
    picture.draw(KtRect(25, 5, 50, 30), KtRect(250, 10, 150, 90), 0, 0, 0, 1.0f);
    picture.draw(picture.rect(), KtRect(10, 200, 100, 40), 0, 0, 0, 0.5f);
    cell.drawAtEach(points, 3);
    picture.drawPieces(sources, corners, 3);
    glViewport(0, 0, 800, 600);
    return readFramePixels();
}

} // namespace

TEST_F(SpriteTest, BothCutsDrawEveryPixelAlike)
{
    std::vector<uint32_t> pixels = pattern(100, 40);
    for (std::size_t i = 0; i < pixels.size(); i += 5)
        pixels[i] = (pixels[i] & 0xFFFFFF) | 0x60000000; // some translucent texels
    const std::vector<uint32_t> cellPixels = pattern(60, 60);
    const std::pair<int, int> viewports[] = {{800, 600}, {637, 469}};
    std::vector<uint32_t> frames[2][2];
    int tileCounts[2] = {};
    for (int rule = 0; rule < 2; ++rule) {
        pinTextureSides(rule == 0 ? TextureSides::PowersOfTwoOnly : TextureSides::AnySide);
        KtSprite picture, cell;
        ASSERT_TRUE(picture.uploadPixels(argbBytes(pixels).data(), 100, 40));
        ASSERT_TRUE(cell.uploadPixels(argbBytes(cellPixels).data(), 60, 60));
        tileCounts[rule] = picture.tiles().tilesAcross * picture.tiles().tilesDown;
        for (int v = 0; v < 2; ++v)
            frames[rule][v] = drawnEveryWay(picture, cell, viewports[v].first, viewports[v].second);
    }
    EXPECT_EQ(tileCounts[0], 6);
    EXPECT_EQ(tileCounts[1], 1);
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(pixelsDiffering(frames[0][v], frames[1][v]), 0)
            << "viewport " << viewports[v].first << " x " << viewports[v].second;
    }
}

// A transparent margin is left out of the textures, and no pixel shows it:
// every way of drawing gives what the whole picture gives.
TEST_F(SpriteTest, ATransparentMarginIsLeftOutAndDrawsTheSame)
{
    std::vector<uint32_t> pixels = pattern(100, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            if (x < 7 || x >= 90 || y < 3 || y >= 31 || (x + y) % 9 == 0)
                pixels[static_cast<std::size_t>(y) * 100 + x] &= 0x00FFFFFF; // alpha 0, colour kept
    pixels[5 * 100 + 50] = (pixels[5 * 100 + 50] & 0xFFFFFF) | 0x01000000;  // nearly transparent
    std::vector<uint32_t> cellPixels = pattern(60, 60);
    for (int x = 0; x < 60; ++x)
        cellPixels[static_cast<std::size_t>(59) * 60 + x] = 0; // an empty bottom row
    std::vector<uint32_t> frames[2][2];
    for (int trimming = 0; trimming < 2; ++trimming) {
        spriteTrimsMargins = trimming == 1;
        KtSprite picture, cell;
        ASSERT_TRUE(picture.uploadPixels(argbBytes(pixels).data(), 100, 40));
        ASSERT_TRUE(cell.uploadPixels(argbBytes(cellPixels).data(), 60, 60));
        EXPECT_EQ(sidesOf(picture.rect()), sidesOf(KtRect(0, 0, 100, 40)));
        if (trimming) {
            EXPECT_EQ(sidesOf(picture.tiles().held), sidesOf(KtRect(7, 3, 83, 28)));
            EXPECT_EQ(sidesOf(cell.tiles().held), sidesOf(KtRect(0, 0, 60, 59)));
        }
        frames[trimming][0] = drawnEveryWay(picture, cell, 800, 600);
        frames[trimming][1] = drawnEveryWay(picture, cell, 637, 469);
    }
    spriteTrimsMargins = true;
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(pixelsDiffering(frames[0][v], frames[1][v]), 0) << "viewport " << v;
    }

    // All transparent: loaded, nothing held, nothing drawn.
    KtSprite clear;
    ASSERT_TRUE(upload(clear, 30, 20, 0x00FFFFFF));
    EXPECT_FALSE(clear.isEmpty());
    EXPECT_EQ(clear.width(), 30);
    EXPECT_EQ(clear.tiles().tilesAcross * clear.tiles().tilesDown, 0);
    paintFrame(0x102030);
    clear.drawAt(5, 5);
    clear.drawStretched(KtRect(0, 0, 800, 600));
    const std::vector<uint32_t> frame = readFramePixels();
    EXPECT_EQ(std::count_if(frame.begin(), frame.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0x102030; }), 0);
}
