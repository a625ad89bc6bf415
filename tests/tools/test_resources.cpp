// Checks the generated Resources folder against what the game's screens
// assume: every file present, pictures of the sizes the fixed positions
// need, buttons that do not overlap, text pictures transparent over the
// widgets they are drawn over, fonts in the .fnt layout that fit the board,
// clean PCM sounds, and a generator that writes the same bytes every run.
#include "layout/screen_layout.h"
#include "puzzle/levels.h"
#include "tests/tools/resource_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using resources::Font;
using resources::Image;
using resources::picture;
using resources::readBytes;
using resources::readFont;

fs::path resourceDir() { return resources::folder(); }

// ------------------------------------------------------------ geometry

struct Rect {
  // Pixels covered run from x to x + w - 1 and from y to y + h - 1, so x + w and y + h are the
  // first column and row outside.
  int x, y, w, h;
  bool overlaps(const Rect& o) const {
    // Strict comparisons let neighbours touch: a rectangle at x 0 of width 10 and one at x 10 do
    // not overlap, since 10 < 10 is false.
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  bool inside(const Rect& o) const {
    // Edges may coincide here, so a rectangle counts as inside another of the same place and size;
    // full-screen widgets flush with the window's border pass.
    return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h;
  }
};

Rect rectOf(const KtRect& r) { return {r.x, r.y, r.w, r.h}; }

const Rect kScreen{0, 0, layout::screenWidth, layout::screenHeight};

// The size comes from the PNG itself rather than from a table, so the layout tests notice when a
// redrawn picture outgrows its place.
Rect placed(const std::string& name, int x, int y) {
  const Image& image = picture(name);
  return {x, y, image.w, image.h};
}
Rect placed(const std::string& name, KtPoint at) { return placed(name, at.x, at.y); }

// The cell size is the zone picture's size.
int cellW() { return picture("game_zone1.png").w; }
// Both cell measures rest on zone 1 alone; BoardFitsLeftOfThePanelAndOnScreen holds the other
// eight zones to the same size.
int cellH() { return picture("game_zone1.png").h; }
constexpr KtPoint kBoard = layout::boardOrigin;
// A function rather than a constant, so that the zone picture is read when a test asks for it and
// not while the program's globals are being set up.
Rect boardRect() { return {kBoard.x, kBoard.y, 9 * cellW(), 9 * cellH()}; }
const Rect kPanel = rectOf(layout::panelRect);

struct Placed {
  const char* image;
  int x, y;
  // Splits the point into plain x and y so the tables can be written as {name, point}. The name is
  // kept as a bare pointer, so it must outlive the entry; the tables here pass string literals.
  Placed(const char* image, KtPoint at) : image(image), x(at.x), y(at.y) {}
};

// Widgets each screen and dialog places, by their normal images.
struct Layout {
  const char* screen;
  std::vector<Placed> parts;
};

// Declared ahead of its definition because layoutNamed searches the table.
const std::vector<Layout>& layouts();

const Layout& layoutNamed(const std::string& screen) {
  for (const Layout& layout : layouts())
    if (screen == layout.screen) return layout;
  // An unknown name falls back to the first entry, the menu, so the spelling passed in must match
  // the table's exactly.
  return layouts().front();
}

const std::vector<Layout>& layouts() {
  using namespace layout;
  // Built once, on first use, and kept for the life of the program, which is why layoutNamed can
  // hand out references into it.
  static const std::vector<Layout> all = [] {
    // Widgets that are on screen together belong in one entry, because
    // WidgetsStayOnScreenWithoutOverlapping compares pairs within an entry and never across
    // entries. The menu has to stay first: the line after the list addresses it by index.
    std::vector<Layout> screens = {
        {"menu",
         {{"play_button.png", playButton}, {"daily_button.png", dailyButton}, {"help_button.png", helpButton},
          {"settings_button.png", settingsButton}, {"statistics_button.png", statisticsButton},
          {"exit_menu_button.png", exitMenuButton}, {"type_in_button.png", typeInButton},
          {"tab_classic.png", kindTabAt(0)}, {"tab_random.png", kindTabAt(1)},
          {"tab_chaos.png", kindTabAt(2)}}},
        {"play",
         {{"exit_game_button.png", exitGameButton}, {"pause_button.png", pauseButton},
          {"undo_button.png", undoButton}, {"redo_button.png", redoButton},
          {"reset_button.png", resetButton},
          {"game_check.png", noteBox}}},
        {"entry board",
         {{"entry_check_button.png", entryCheckButton}, {"entry_play_button.png", entryPlayButton},
          {"entry_clear_button.png", entryClearButton}, {"entry_back_button.png", entryBackButton}}},
        {"pause", {{"play_button.png", singleButton}}},
        {"two buttons", {{"yes_button.png", pairButtons[0]}, {"no_button.png", pairButtons[1]}}},
        {"statistics", {{"statistics_all_button.png", pairButtons[0]}, {"done_button.png", pairButtons[1]}}},
        {"continue",
         {{"continue_button.png", pairButtons[0]}, {"not_now_button.png", pairButtons[1]}}},
        {"exit",
         {{"yes_button.png", threeButtons[0]}, {"no_button.png", threeButtons[1]},
          {"main_button.png", threeButtons[2]}}},
        {"name entry", {{"done_button.png", singleButton}}},
        {"help", {{"done_button.png", helpDoneButton}}},
        {"settings",
         {{"clear_button.png", clearButton}, {"clear_statistics_button.png", clearStatisticsButton},
          {"done_button.png", singleButton},
          {"game_check.png", settingsRows[0]}, {"game_check.png", settingsRows[1]},
          {"game_check.png", settingsRows[2]}, {"game_check.png", settingsRows[3]}}},
    };
    // The difficulty check marks join the menu through index 0. Putting another screen in front
    // would test these marks against the wrong widgets.
    for (const KtPoint& row : difficultyRows) screens[0].parts.push_back({"game_check.png", row});
    return screens;
  }();
  return all;
}

// ------------------------------------------------------------ the file list

const std::vector<std::string>& buttonStems() {
  // Each stem stands for three pictures, with the endings _button, _down and _highlight. Adding a
  // stem here makes the tests demand all three, equal in size and different in look.
  static const std::vector<std::string> stems = {
      "play", "help", "settings", "statistics", "exit_menu", "exit_game", "pause", "undo",
      "redo", "reset", "yes", "no", "main", "done", "clear", "clear_statistics", "statistics_all", "statistics_level", "continue", "not_now",
      "type_in", "entry_check", "entry_play", "entry_clear", "entry_back", "daily", "code_go",
      "help_keys", "help_rules"};
  return stems;
}

const std::vector<std::string>& fullScreenPictures() {
  // A name listed here must have exactly the window's size, which FullScreenPicturesCoverTheWindow
  // checks. Smaller pieces go in allPictures instead.
  static const std::vector<std::string> names = {
      "splash.png", "menu_background.png", "game_background.png", "entry_background.png",
      "game_overlay.png", "game_loading.png", "game_over.png",
      "dialog_background.png", "dialog_settings_background.png",
      "dialog_help.png", "dialog_help_keys.png", "dialog_settings.png",
      "dialog_pause.png", "dialog_reset.png", "dialog_back.png", "dialog_exit.png",
      "dialog_again.png", "dialog_clear.png", "dialog_clear_statistics.png", "dialog_textbox.png",
      "hint_panel.png", "hint_steps_panel.png", "game_over_hinted.png", "game_over_helped.png", "dialog_save_failed.png",
      "dialog_game_refused.png", "dialog_game_not_saved.png", "dialog_replace.png",
      "game_over_own.png", "dialog_puzzle_refused.png"};
  return names;
}

const std::vector<std::string>& fontNames() {
  // FilesFollowTheFntLayout chooses the expected format and character set by name: font_main,
  // font_small and font_hint are treated as text fonts, and a new name added here is held to
  // digits only.
  static const std::vector<std::string> names = {
      "font_main.fnt", "font_original.fnt", "font_puzzle.fnt",
      "font_conflict.fnt", "font_puzzle_small.fnt", "font_conflict_small.fnt",
      "font_highlight_small.fnt", "font_centre_small.fnt", "font_small.fnt", "font_hint.fnt",
      "font_count.fnt", "font_count_chosen.fnt"};
  return names;
}

const std::vector<std::string>& soundNames() {
  // The loudness test compares the whole list with itself, so one new sound that is much louder or
  // softer than the rest fails it.
  static const std::vector<std::string> names = {
      "sound_check.wav", "sound_number.wav", "sound_place.wav",
      "sound_test.wav", "sound_finish.wav", "sound_done.wav"};
  return names;
}

// The question of a kept game, one for every kind and difficulty.
std::vector<std::string> continuePictures() {
  // Three kinds times the number of levels. The words come from the levels table, so a level added
  // there calls for three more pictures without a change here.
  std::vector<std::string> names;
  for (const char* kind : {"classic", "random", "chaos"})
    for (const Level& level : levels)
      names.push_back(std::string("dialog_continue_") + kind + "_" + level.word + ".png");
  return names;
}

// Gathers the picture names from the fixed lists and the generated families. The two generator
// tests compare the result entry by entry, so a name may appear just once.
std::vector<std::string> allPictures() {
  std::vector<std::string> names = fullScreenPictures();
  for (const std::string& name : continuePictures()) names.push_back(name);
  // Tabs have a chosen look where buttons have a pressed one, so they are spelled out here and not
  // listed as button stems.
  for (const char* kind : {"tab_classic", "tab_random", "tab_chaos"})
    for (const char* look : {".png", "_highlight.png", "_chosen.png"})
      names.push_back(std::string(kind) + look);
  for (int zone = 1; zone <= 9; ++zone)
    names.push_back("game_zone" + std::to_string(zone) + ".png");
  for (int colour = 1; colour <= 9; ++colour)
    names.push_back("game_colour" + std::to_string(colour) + ".png");
  // The void pictures are named singly because just three stems, undo, redo and entry_play, have
  // one; the stem loop below would ask for it from every button.
  for (const char* piece :
       {"game_select.png", "game_highlight.png", "game_house_shade.png", "game_check.png", "game_check_highlight.png",
        "game_side_highlight.png", "game_side_numbers.png",
        "game_side_numbers_small.png", "game_side_colours.png", "game_side_select.png",
        "game_line_horz.png", "game_line_vert.png", "game_done.png",
        "undo_void.png", "redo_void.png", "entry_play_void.png", "hint_change.png", "hint_reason.png", "hint_house.png",
        "hint_candidate.png", "hint_removed.png", "hint_candidate_framed.png", "hint_removed_framed.png"})
    names.push_back(piece);
  for (const std::string& stem : buttonStems()) {
    for (const char* suffix : {"_button.png", "_down.png", "_highlight.png"})
      names.push_back(stem + suffix);
  }
  return names;
}

// The full contents of the folder, and the reference for the generator tests: a file the generator
// writes but this list lacks fails them just as a missing one does.
std::vector<std::string> allFiles() {
  std::vector<std::string> names = allPictures();
  names.insert(names.end(), fontNames().begin(), fontNames().end());
  names.insert(names.end(), soundNames().begin(), soundNames().end());
  names.push_back("icon.bmp");  // the window icon
  return names;
}

// The rectangle is first cut to the picture, so parts of it beyond the border count as
// transparent, and a rectangle wholly outside gives true. A single pixel of alpha 1 is enough for
// false.
bool transparentOver(const Image& image, const Rect& r) {
  for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, image.h); ++y)
    for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, image.w); ++x)
      if (image.alpha(x, y) != 0) return false;
  return true;
}

// Needs full alpha in every pixel; even 254 would let a trace of the last frame through.
bool opaque(const Image& image) {
  for (int y = 0; y < image.h; ++y)
    for (int x = 0; x < image.w; ++x)
      if (image.alpha(x, y) != 255) return false;
  return true;
}

// ------------------------------------------------------------ .fnt reading

// Mean colour of a glyph's ink, weighted by coverage.
struct Tint { double r, g, b; };

Tint inkColour(const Font& font, char c) {
  // The character must have a glyph, as the index is used unchecked, and it must be ASCII, since a
  // negative char would index before the table. The callers here use '8', which every listed font
  // carries.
  const int g = font.glyphOf[static_cast<int>(c)];
  double sum = 0, r = 0, gr = 0, b = 0;
  for (int y = 0; y < font.glyphHeight; ++y) {
    for (int x = font.start(g); x < font.ends[g]; ++x) {
      const std::uint8_t* p = font.pixel(x, y);
      // Font pixels hold alpha first and then red, green and blue, unlike the decoded pictures,
      // whose alpha is the fourth byte. Weighting keeps faint edge pixels from pulling the mean:
      // red 200 at alpha 255 and red 100 at alpha 51 give (200 + 20) / 1.2, about 183.
      const double a = p[0] / 255.0;
      sum += a;
      r += a * p[1];
      gr += a * p[2];
      b += a * p[3];
    }
  }
  // A glyph without ink gives black instead of a division by zero.
  return sum > 0 ? Tint{r / sum, gr / sum, b / sum} : Tint{0, 0, 0};
}

// Straight-line distance in RGB, from 0 for equal colours to about 441 between black and white.
double distance(Tint a, Tint b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

// ------------------------------------------------------------ WAV reading

struct Wave {
  // Set once the file's header has been accepted. The other fields keep their zeros when a chunk
  // is absent, so the tests fail on a value and not on a parsing error.
  bool riff = false;
  // fmtSize doubles as the sign that a format chunk has been read; readWave ignores sample data
  // until it is above zero.
  int fmtSize = 0, formatTag = 0, channels = 0, bitsPerSample = 0;
  int sampleRate = 0, bytesPerSecond = 0, blockAlign = 0;
  bool hasData = false;
  // In file order, so with several channels their samples alternate and the count covers all
  // channels together.
  std::vector<std::int16_t> samples;
};

// Reads n bytes, lowest first, by starting from the last: bytes 34 12 (hex) give 12, then 1234.
// Callers make sure that at + n lies within the data, and n may be at most 4 to fit the result.
std::uint32_t little(const std::vector<std::uint8_t>& b, size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + i];
  return v;
}

Wave readWave(const std::string& name) {
  Wave wave;
  const std::vector<std::uint8_t> b = readBytes(resourceDir() / name);
  // The length test comes first because the string ranges and the size field need those 12 bytes.
  // The stored size leaves out the tag and itself, so a file of 1000 bytes must say 992.
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE" ||
      little(b, 4, 4) + 8 != b.size())
    return wave;
  wave.riff = true;
  size_t at = 12;
  // Goes on while a whole chunk header, a four-byte tag and a four-byte size, still fits.
  while (at + 8 <= b.size()) {
    const std::string tag(b.begin() + at, b.begin() + at + 4);
    const std::uint32_t size = little(b, at + 4, 4);
    const size_t body = at + 8;
    // A chunk that claims more bytes than remain ends the walk; whatever was read before it is
    // kept.
    if (body + size > b.size()) break;
    // The tag is four characters long, hence the space in it. Sixteen bytes are the least that
    // hold the fields read below, the last of which starts at offset 14.
    if (tag == "fmt " && size >= 16) {
      wave.fmtSize = static_cast<int>(size);
      wave.formatTag = static_cast<int>(little(b, body, 2));
      wave.channels = static_cast<int>(little(b, body + 2, 2));
      wave.sampleRate = static_cast<int>(little(b, body + 4, 4));
      wave.bytesPerSecond = static_cast<int>(little(b, body + 8, 4));
      wave.blockAlign = static_cast<int>(little(b, body + 12, 2));
      wave.bitsPerSample = static_cast<int>(little(b, body + 14, 2));
    } else if (tag == "data" && wave.fmtSize > 0) {
      // Data counts only after a format chunk, so a file with the two in the wrong order ends with
      // hasData false.
      wave.hasData = true;
      // Takes two bytes at a time and drops an odd last one. The cast turns the unsigned value
      // into a signed sample, so FFFF (hex) becomes -1. The format's bit depth is not consulted
      // here; ArePcm16WithAData checks it.
      for (size_t i = 0; i + 1 < size; i += 2)
        wave.samples.push_back(static_cast<std::int16_t>(little(b, body + i, 2)));
    }
    // RIFF chunks are padded to an even length, and the padding is not part of the stored size: a
    // chunk of 5 bytes moves on by 8 + 6.
    at = body + size + (size & 1);
  }
  return wave;
}

// ------------------------------------------------------------ tests

TEST(ResourceFiles, EveryFileTheGameLoadsExists) {
  for (const std::string& name : allFiles()) {
    const fs::path path = resourceDir() / name;
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
  }
}

TEST(ResourcePictures, AllDecodeAsPng) {
  // Other tests read sizes and pixels straight from the pictures, so a failure here explains many
  // that follow.
  for (const std::string& name : allPictures())
    EXPECT_TRUE(picture(name).ok()) << name;
}

TEST(ResourcePictures, FullScreenPicturesCoverTheWindow) {
  for (const std::string& name : fullScreenPictures()) {
    const Image& image = picture(name);
    EXPECT_EQ(image.w, kScreen.w) << name;
    EXPECT_EQ(image.h, kScreen.h) << name;
  }
  // What is drawn first on a frame leaves nothing of the last frame showing.
  for (const char* ground :
       {"splash.png", "menu_background.png", "game_background.png", "entry_background.png"})
    EXPECT_TRUE(opaque(picture(ground))) << ground;
}

TEST(ResourcePictures, BoardFitsLeftOfThePanelAndOnScreen) {
  const int w = cellW(), h = cellH();
  // Stops the test at once when zone 1 gives no width, since the sums below would then mean
  // nothing.
  ASSERT_GT(w, 0);
  EXPECT_GE(w, 40);
  EXPECT_GE(h, 40);
  // Equality passes: the board's first column outside may be the panel's first column.
  EXPECT_LE(kBoard.x + 9 * w, kPanel.x) << "board runs into the number panel";
  EXPECT_LE(kBoard.y + 9 * h, kScreen.h);
  for (int zone = 2; zone <= 9; ++zone) {
    const Image& image = picture("game_zone" + std::to_string(zone) + ".png");
    EXPECT_EQ(image.w, w) << zone;
    EXPECT_EQ(image.h, h) << zone;
  }
}

TEST(ResourcePictures, ZonesAreToldApartByTint) {
  std::vector<Tint> tints;
  for (int zone = 1; zone <= 9; ++zone) {
    const Image& image = picture("game_zone" + std::to_string(zone) + ".png");
    ASSERT_TRUE(image.ok()) << zone;
    // The centre pixel stands for the zone, which keeps any drawing near the edges out of the
    // comparison. The picture must have decoded before it is read, hence the assertion above.
    const std::uint8_t* p = image.at(image.w / 2, image.h / 2);
    EXPECT_EQ(p[3], 255) << zone;
    tints.push_back({double(p[0]), double(p[1]), double(p[2])});
  }
  // Compares each pair of zones once, 36 in all. A difference of 5 in every channel gives about
  // 8.7 and passes; 4 gives about 6.9 and fails.
  for (size_t a = 0; a < tints.size(); ++a)
    for (size_t b = a + 1; b < tints.size(); ++b)
      EXPECT_GT(distance(tints[a], tints[b]), 8.0)
          << "zones " << a + 1 << " and " << b + 1 << " look alike";
}

TEST(ResourcePictures, BoardPiecesFitTheirCells) {
  const int w = cellW(), h = cellH();
  // Zone borders are drawn one pixel up and left of the board's corner, at
  // (x0 - 1 + w(x+1), y0 - 1 + hy) and (x0 - 1 + wx, y0 - 1 + h(y+1)): they
  // must cover the boundary and the whole edge of the cell.
  const int x0 = kBoard.x, y0 = kBoard.y;
  const Image& vert = picture("game_line_vert.png");
  // Starting one pixel left of the corner, the line must be at least 2 wide to reach into the
  // cell, and at least h + 1 tall to get to the cell's end.
  EXPECT_GT(x0 - 1 + vert.w, x0);
  EXPECT_GE(y0 - 1 + vert.h, y0 + h);
  const Image& horz = picture("game_line_horz.png");
  EXPECT_GT(y0 - 1 + horz.h, y0);
  EXPECT_GE(x0 - 1 + horz.w, x0 + w);
  // The selection ring at (x0 + 1 + wx, y0 + 1 + hy) sits inside its cell
  // with equal margins.
  const Image& select = picture("game_select.png");
  // One pixel free on each side: a cell 40 wide needs a ring 38 wide.
  EXPECT_EQ(select.w, w - 2);
  EXPECT_EQ(select.h, h - 2);
}

TEST(ResourcePictures, PanelPiecesFitTheSlots) {
  const int slot = layout::panelSlot;
  for (const char* strip : {"game_side_numbers.png", "game_side_numbers_small.png"}) {
    // A strip is one slot wide and holds the slots stacked from top to bottom, so its height must
    // be a whole number of slots for the digits to line up with them.
    EXPECT_EQ(picture(strip).w, slot) << strip;
    EXPECT_EQ(picture(strip).h, slot * layout::panelSlots) << strip;
  }
  EXPECT_EQ(picture("game_done.png").w, slot);
  EXPECT_EQ(picture("game_done.png").h, slot);
  // Highlight and selection are drawn panelInset inside a slot.
  for (const char* mark : {"game_side_highlight.png", "game_side_select.png"}) {
    EXPECT_EQ(picture(mark).w, slot - 2 * layout::panelInset) << mark;
    EXPECT_EQ(picture(mark).h, slot - 2 * layout::panelInset) << mark;
  }
}

TEST(ResourcePictures, CheckMarksShareOneSizeAndFitAboveThePanel) {
  const Image& check = picture("game_check.png");
  const Image& hover = picture("game_check_highlight.png");
  EXPECT_EQ(check.w, hover.w);
  EXPECT_EQ(check.h, hover.h);
  // The box is measured by the plain mark; the equal sizes checked above make the result hold for
  // the highlighted one too.
  const Rect noteBox{layout::noteBox.x, layout::noteBox.y, check.w, check.h};
  EXPECT_TRUE(noteBox.inside(kScreen));
  EXPECT_LE(noteBox.y + noteBox.h, kPanel.y);
  EXPECT_FALSE(noteBox.overlaps(boardRect()));
}

TEST(ResourcePictures, ButtonStatesShareASizeAndLookDifferent) {
  for (const std::string& stem : buttonStems()) {
    const Image& normal = picture(stem + "_button.png");
    std::vector<std::string> others = {stem + "_down.png", stem + "_highlight.png"};
    // Only these three have a void picture, matching the names in allPictures.
    if (stem == "undo" || stem == "redo" || stem == "entry_play") others.push_back(stem + "_void.png");
    for (const std::string& other : others) {
      const Image& image = picture(other);
      EXPECT_EQ(image.w, normal.w) << other;
      EXPECT_EQ(image.h, normal.h) << other;
      // Compares all pixels, so a state copied unchanged from the normal image is caught, though a
      // difference of one pixel is enough to pass.
      EXPECT_NE(image.rgba, normal.rgba) << other << " looks like the normal image";
    }
    EXPECT_NE(picture(stem + "_down.png").rgba, picture(stem + "_highlight.png").rgba)
        << stem;
  }
}

TEST(ResourceLayout, WidgetsStayOnScreenWithoutOverlapping) {
  for (const Layout& layout : layouts()) {
    std::vector<Rect> rects;
    for (const Placed& part : layout.parts) {
      // Rectangles are added in the order of the parts, so the same index finds the name for the
      // messages below. Only normal images are measured; ButtonStatesShareASizeAndLookDifferent
      // extends the result to the other states.
      rects.push_back(placed(part.image, part.x, part.y));
      EXPECT_TRUE(rects.back().inside(kScreen)) << layout.screen << ": " << part.image;
    }
    for (size_t a = 0; a < rects.size(); ++a)
      for (size_t b = a + 1; b < rects.size(); ++b)
        EXPECT_FALSE(rects[a].overlaps(rects[b]))
            << layout.screen << ": " << layout.parts[a].image << " overlaps "
            << layout.parts[b].image;
  }
}

TEST(ResourceLayout, PlayButtonsKeepOffTheBoardAndTheClock) {
  const Font mainFont = readFont("font_main.fnt");
  // Room for eight characters, six digits and two colons, with spacing after each. With a digit
  // advance of 12, a colon of 6 and spacing of 1 that is 72 + 12 + 8 = 92.
  const int clockWidth =
      6 * mainFont.digitAdvance + 2 * mainFont.width(':') + 8 * mainFont.spacing;
  const Rect clock{layout::clockText.x, layout::clockText.y, clockWidth, mainFont.lineHeight()};
  for (const Placed& part : layoutNamed("play").parts) {
    const Rect r = placed(part.image, part.x, part.y);
    EXPECT_FALSE(r.overlaps(boardRect())) << part.image;
    EXPECT_FALSE(r.overlaps(kPanel)) << part.image;
    // The clock is compared only with widgets that start left of the board.
    if (part.x < kBoard.x) {
      EXPECT_FALSE(r.overlaps(clock)) << part.image;
    }
  }
  // The text box is a bare rectangle with no picture, so it is not in the layouts table and the
  // general overlap test does not see it.
  const Rect nameBox = rectOf(layout::nameTextbox);
  EXPECT_FALSE(placed("done_button.png", layout::singleButton).overlaps(nameBox));
}

// Text pictures are drawn after the buttons and the text box, and the play
// overlay after the board and the panel: they must let those show through.
TEST(ResourceLayout, PicturesDrawnOnTopLeaveWidgetsVisible) {
  // Each case pairs a picture with the rectangles it must leave wholly transparent.
  struct Case { const char* picture; std::vector<Rect> clear; };
  using namespace layout;
  auto button = [](const char* image, KtPoint at) { return placed(image, at); };
  // Shared by the six questions that are answered with the same pair of buttons. A dialog given
  // other buttons needs rectangles of its own, as the exit dialog has.
  const std::vector<Rect> yesNo = {button("yes_button.png", pairButtons[0]),
                                   button("no_button.png", pairButtons[1])};
  const std::vector<Case> cases = {
      {"dialog_pause.png", {button("play_button.png", singleButton)}},
      {"dialog_reset.png", yesNo},
      {"dialog_back.png", yesNo},
      {"dialog_again.png", yesNo},
      {"dialog_replace.png", yesNo},
      {"dialog_clear.png", yesNo},
      {"dialog_clear_statistics.png", yesNo},
      {"dialog_exit.png",
       {button("yes_button.png", threeButtons[0]), button("no_button.png", threeButtons[1]),
        button("main_button.png", threeButtons[2])}},
      {"dialog_textbox.png", {button("done_button.png", singleButton), rectOf(nameTextbox)}},
      // The lines the game draws itself: where and why.
      {"dialog_save_failed.png", {button("done_button.png", singleButton), rectOf(saveFailureText)}},
      {"dialog_game_refused.png", {button("done_button.png", singleButton), rectOf(saveFailureText)}},
      {"dialog_puzzle_refused.png", {button("done_button.png", singleButton), rectOf(saveFailureText)}},
      {"dialog_game_not_saved.png", {button("done_button.png", singleButton), rectOf(saveFailureText)}},
      {"game_overlay.png", {boardRect(), kPanel}},
  };
  for (const Case& c : cases) {
    for (const Rect& r : c.clear)
      EXPECT_TRUE(transparentOver(picture(c.picture), r))
          << c.picture << " covers (" << r.x << ", " << r.y << ")";
  }
}

// A glyph's ink: the sum of its strip column's alpha.
double inkOf(const Font& font, int code) {
  double ink = 0;
  // Used unchecked as an index, so a caller must first know that the character has a glyph.
  const int g = font.glyphOf[code];
  for (int y = 0; y < font.glyphHeight; ++y)
    for (int x = font.start(g); x < font.ends[g]; ++x) ink += font.pixel(x, y)[0];
  return ink;
}

TEST(ResourceFonts, FilesFollowTheFntLayout) {
  for (const std::string& name : fontNames()) {
    SCOPED_TRACE(name);
    const Font font = readFont(name);
    ASSERT_TRUE(font.loaded);
    // The main font writes names, in Latin-1; the small fonts the grade and
    // the hint, in ASCII; the board's fonts digits.
    const bool digitsOnly = name != "font_main.fnt" && name != "font_small.fnt" && name != "font_hint.fnt";
    // The format decides how many glyph ends are checked below: 255 in format 3 and 128 in format
    // 2.
    EXPECT_EQ(font.format, name == "font_main.fnt" ? 3 : 2);
    ASSERT_GT(font.imageWidth, 0);
    ASSERT_GT(font.glyphHeight, 0);
    // Header plus four bytes a pixel, and exactly that: a cut-off file and one with bytes left
    // over both fail.
    EXPECT_EQ(font.fileSize,
              font.headerSize() + static_cast<size_t>(font.imageWidth) * font.glyphHeight * 4);
    EXPECT_EQ(font.fixedAdvance, 0);
    EXPECT_GT(font.spaceWidth, 0);
    EXPECT_GE(font.spacing, 0);
    int previous = 0;
    // The ends are right edges within one long strip, so they may not step back. Two equal ends in
    // a row are allowed and mean a glyph of no width.
    for (int g = 0; g < (font.format == 3 ? 255 : 128); ++g) {
      EXPECT_GE(font.ends[g], previous) << "glyph " << g;
      EXPECT_LE(font.ends[g], font.imageWidth) << "glyph " << g;
      previous = font.ends[g];
    }
    // Every printable character has a glyph with ink (in the main font the
    // Latin-1 ones too, but the soft hyphen, which is never drawn), or in the
    // board's fonts every digit and nothing else; controls have none.
    const bool textFont = name == "font_small.fnt" || name == "font_hint.fnt";
    for (int c = 33; c < 256; ++c) {
      const bool ascii = c < 127;
      const bool printable = ascii || (c > 160 && c != 0xAD);
      // What the font must carry depends on its kind. For the letter A that is yes in the text
      // fonts and the main font and no in the digit fonts; for character 233 it is yes in the main
      // font alone.
      const bool carried = textFont ? ascii : digitsOnly ? c >= '0' && c <= '9' : printable;
      if (!carried) {
        EXPECT_LT(font.glyphOf[c], 0) << c;
        continue;
      }
      // Asserted, not merely expected, because the ink sum below uses this value as an index.
      ASSERT_GE(font.glyphOf[c], 0) << c;
      EXPECT_GT(font.width(static_cast<char>(c)), 0) << c;
      EXPECT_GT(inkOf(font, c), 0) << c;
    }
    for (int c = 0; c < 32; ++c) EXPECT_LT(font.glyphOf[c], 0) << c;
  }
}

TEST(ResourceFonts, DigitsFitWhereTheScreensDrawThem) {
  const int w = cellW(), h = cellH();
  struct Case { const char* name; int maxWidth, maxHeight; };
  // The limits follow the cell, in whole pixels: a cell 45 wide leaves 15 for a small digit and 9
  // for a centre one.
  const Case cases[] = {
      {"font_original.fnt", w, h},          {"font_puzzle.fnt", w, h},
      {"font_conflict.fnt", w, h},          {"font_puzzle_small.fnt", w / 3, h / 3},
      {"font_conflict_small.fnt", w / 3, h / 3},
      {"font_highlight_small.fnt", w / 3, h / 3},
      {"font_centre_small.fnt", w / 5, h / 3},  // five in a row
      {"font_main.fnt", w / 2, layout::nameTextbox.h - 2},  // within the name box
      // a digit's count in the corner of its panel slot, clear of the digit
      {"font_count.fnt", 9, 14},
      {"font_count_chosen.fnt", 9, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Font font = readFont(c.name);
    EXPECT_LE(font.lineHeight(), c.maxHeight);
    for (char d = '0'; d <= '9'; ++d) {
      // Fonts with a common digit advance are measured by that, since it is what each digit takes
      // up; the others by the width of the glyph itself.
      const int advance = font.digitAdvance > 0 ? font.digitAdvance : font.width(d);
      EXPECT_LE(advance + font.spacing, c.maxWidth) << d;
    }
  }
}

TEST(ResourceFonts, ClockDigitsLineUp) {
  const Font font = readFont("font_main.fnt");
  ASSERT_GT(font.digitAdvance, 0);
  // Were one digit wider than the shared advance it would run into its neighbour. The clock's
  // width in PlayButtonsKeepOffTheBoardAndTheClock relies on this advance as well.
  for (char d = '0'; d <= '9'; ++d) EXPECT_LE(font.width(d), font.digitAdvance) << d;
}

TEST(ResourceFonts, EachFontHasItsOwnColour) {
  // The same digit is taken from each font, so the comparison is between colours and not between
  // shapes.
  const Tint original = inkColour(readFont("font_original.fnt"), '8');
  const Tint puzzle = inkColour(readFont("font_puzzle.fnt"), '8');
  const Tint conflict = inkColour(readFont("font_conflict.fnt"), '8');
  const Tint small = inkColour(readFont("font_puzzle_small.fnt"), '8');
  const Tint smallConflict = inkColour(readFont("font_conflict_small.fnt"), '8');
  const Tint main = inkColour(readFont("font_main.fnt"), '8');
  EXPECT_GT(distance(original, puzzle), 40);
  EXPECT_GT(distance(original, conflict), 40);
  EXPECT_GT(distance(puzzle, conflict), 40);
  EXPECT_GT(distance(small, smallConflict), 40);
  // Red must lead green by more than 60: with red at 200, green has to stay below 140.
  for (Tint clash : {conflict, smallConflict})
    EXPECT_GT(clash.r, clash.g + 60) << "clashes should read red";
  // The three channels must average more than 150 out of 255.
  EXPECT_GT(main.r + main.g + main.b, 3 * 150) << "main text is light";
}

TEST(ResourceSounds, ArePcm16WithAData) {
  for (const std::string& name : soundNames()) {
    SCOPED_TRACE(name);
    const Wave wave = readWave(name);
    ASSERT_TRUE(wave.riff);
    // Sixteen bytes and format tag 1 are the plain PCM header, without the extension that other
    // formats add.
    EXPECT_EQ(wave.fmtSize, 16);
    EXPECT_EQ(wave.formatTag, 1);
    EXPECT_EQ(wave.bitsPerSample, 16);
    ASSERT_GE(wave.channels, 1);
    // Two bytes a sample for each channel, and the byte rate in the next check follows from this.
    EXPECT_EQ(wave.blockAlign, 2 * wave.channels);
    EXPECT_EQ(wave.bytesPerSecond, wave.sampleRate * wave.blockAlign);
    ASSERT_TRUE(wave.hasData);
    ASSERT_GT(wave.sampleRate, 0);
    // The sample count covers all channels, so it is divided by their number too: 22050 mono
    // samples at 44100 a second last 0.5 seconds.
    const double seconds =
        static_cast<double>(wave.samples.size()) / wave.channels / wave.sampleRate;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 2.0);
  }
}

// Loudness of the loudest 30 ms of a sound, as RMS of full scale.
double shortTermLoudness(const std::vector<std::int16_t>& samples, int rate) {
  // The window is a count of samples: 1323 at a rate of 44100.
  const size_t window = static_cast<size_t>(rate * 0.03);
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += double(samples[i]) * samples[i];
    // Keeps a running sum of squares: the newest sample goes in and the one that left the window
    // comes out, so each step costs the same however long the window is.
    if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
    // Until the window has filled, the mean is taken over the samples seen so far, so a sound
    // shorter than 30 ms still gets a value.
    loudest = std::max(loudest, std::sqrt(std::max(sum, 0.0) / std::min(i + 1, window)));
  }
  // Scales to the 16-bit range: a steady level of 16384 gives 0.5.
  return loudest / 32768.0;
}

TEST(ResourceSounds, StartAndEndInSilenceAtMatchedLoudness) {
  std::vector<double> loudness;
  for (const std::string& name : soundNames()) {
    SCOPED_TRACE(name);
    const Wave wave = readWave(name);
    // The first and last samples are read next, which needs at least one.
    ASSERT_FALSE(wave.samples.empty());
    EXPECT_LT(std::abs(wave.samples.front()), 64);
    EXPECT_LT(std::abs(wave.samples.back()), 64);
    int peak = 0;
    // Widened to int, where -32768 becomes 32768, so a sound that hits the negative limit also
    // counts as clipped.
    for (std::int16_t s : wave.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GT(peak, 3000) << "too quiet to hear";
    loudness.push_back(shortTermLoudness(wave.samples, wave.sampleRate));
  }
  const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
  // A ratio of 2 in amplitude is about 6 dB. It compares the extremes, so all other pairs lie
  // within the limit as well.
  EXPECT_LT(*loudest / *quietest, 2.0) << "effects differ by more than 6 dB";
}

// The build's folder must be what a fresh run of the generator writes.
TEST(ResourceGenerator, WritesTheSameBytesEveryRun) {
  // The process number keeps test programs running side by side out of each other's folder.
  const fs::path fresh =
      fs::temp_directory_path() / ("umbergrid-resources-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same number may have left, as old files would show up
  // in the listing below.
  fs::remove_all(fresh);
  // The quotes keep paths with spaces in one piece when the shell splits the command.
  const std::string command =
      std::string("\"") + UMBERGRID_MAKE_RESOURCES + "\" \"" + fresh.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(fresh))
    written.push_back(entry.path().filename().string());
  std::vector<std::string> expected = allFiles();
  // A directory is listed in no particular order, so both lists are sorted before they are
  // compared.
  std::sort(written.begin(), written.end());
  std::sort(expected.begin(), expected.end());
  // Works in both directions: a file too many fails like one too few.
  EXPECT_EQ(written, expected);
  for (const std::string& name : expected) {
    // Checks the contents too, so a stale file in the build's folder is found even when the names
    // agree.
    EXPECT_EQ(readBytes(fresh / name), readBytes(resourceDir() / name)) << name;
  }
  fs::remove_all(fresh);
}

// The build names every file it expects the generator to write (the level
// pictures by the words of the table of levels), so that it runs the
// generator again when one is missing.
TEST(ResourceGenerator, TheBuildKnowsEveryFileItWrites) {
  std::vector<std::string> listed;
  std::istringstream names(UMBERGRID_RESOURCE_NAMES);
  // Splits the build's list at white space, so no resource name may contain a space.
  for (std::string name; names >> name;) listed.push_back(name);
  std::vector<std::string> expected = allFiles();
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  // Compared as sorted lists and not as sets, so a name the build lists twice fails as well.
  EXPECT_EQ(listed, expected);
}

}  // namespace
