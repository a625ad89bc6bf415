// The look of Umbergrid in one place: palette, typefaces, picture sizes
// and every word the pictures carry; the screen positions the pictures are
// drawn to fit are the screen layout's, shared with the game. The resource
// generators read nothing else, so the visual design is refined here.
#pragma once

#include "layout/screen_layout.h"

#include <cstdint>

namespace art {

// ---------------------------------------------------------------- colours

// A colour as 0xRRGGBB; alpha is given where it is used.
struct Colour {
  std::uint32_t rgb;
  double r() const { return ((rgb >> 16) & 0xFF) / 255.0; }
  double g() const { return ((rgb >> 8) & 0xFF) / 255.0; }
  double b() const { return (rgb & 0xFF) / 255.0; }
};

namespace palette {
constexpr Colour umberDeep{0x1A110C};   // darkest ground, scrims
constexpr Colour umberDark{0x2A1C14};   // cards, slots, inset boxes
constexpr Colour umber{0x3D2A1F};       // screen ground
constexpr Colour umberMid{0x5A3E2D};    // button bodies
constexpr Colour umberLight{0x84603F};  // borders, rules
constexpr Colour cream{0xF6EBD9};       // main text on dark ground
constexpr Colour mutedCream{0xC8B39A};  // secondary text, labels
constexpr Colour ink{0x1E140D};         // givens, zone borders
constexpr Colour accent{0xE46730};      // burnt orange: selection, checks
constexpr Colour accentLight{0xF2925A};
constexpr Colour accentDark{0xA9441B};
constexpr Colour gold{0xEDB95A};        // titles, the solved banner
constexpr Colour entered{0x1D4675};     // digits the player places
constexpr Colour conflict{0x961616};    // clashes
constexpr Colour marks{0x54453A};       // candidate marks
constexpr Colour voidBody{0x57504A};    // an unavailable button
constexpr Colour voidText{0x99908A};
constexpr Colour doneTick{0x8CC06A};    // a digit that is complete
constexpr Colour highlightPaper{0xFFFBF2};  // lightens a highlighted cell
constexpr Colour strongMarks{0x1E140D};     // the chosen digit's marks
constexpr Colour centreMarks{0x1D4675};     // centre marks: the player's ink, as placed digits

// The nine zone tints: the mean colour of each zone tile, pattern and cell
// lines included. Lightness and hue both differ, so every pair stays apart
// also for players with a red-green or blue-yellow deficiency, and all are
// light enough for every digit colour above.
constexpr Colour zones[9] = {
    {0xF1F3E7}, {0xEABC9E}, {0xEEE4A8}, {0xD0E8C4}, {0xA2C6EE},
    {0xC3C4D8}, {0xE5C7CF}, {0xCAEEEE}, {0xCDC2B5},
};
constexpr double zoneGridShade = 0.32;  // thin cell lines: tint mixed to umberLight
}  // namespace palette

// The nine colours a player gives cells (Alt+1 ... Alt+9, the colour mode):
// light fills of nine hues, each with its own texture, so that no two are
// told apart by hue alone: the texture names the colour for every vision.
// All are light enough for every digit colour.
enum class ColourTexture { Plain, Dots, RisingLines, FallingLines, Rows, Columns, Checks, CrossHatch, Grid };
struct CellColour {
  Colour fill;
  ColourTexture texture;
};
constexpr CellColour cellColours[9] = {
    {{0xFFF0A0}, ColourTexture::Plain},       {{0xFFD19C}, ColourTexture::Dots},
    {{0xFFD0C6}, ColourTexture::RisingLines}, {{0xFFD6EC}, ColourTexture::FallingLines},
    {{0xE2D6FF}, ColourTexture::Rows},        {{0xBFDFFF}, ColourTexture::Columns},
    {{0xC4F4F4}, ColourTexture::Checks},      {{0xCDEDB4}, ColourTexture::CrossHatch},
    {{0xE4DCC4}, ColourTexture::Grid},
};
constexpr double cellColourTextureShade = 0.16;  // texture: the fill mixed toward ink
constexpr int cellColourInset = 2;  // the fill leaves the cell's edge to its zone

// Each zone also has its own faint texture, so zones are told apart without
// colour at all. The shapes are darker marks on the tile's paper colour.
enum class ZonePattern {
  Plain,
  Dots,            // staggered round dots
  RisingStripes,   // diagonal bands from bottom left to top right
  FallingStripes,  // diagonal bands from top left to bottom right
  Rows,            // horizontal bands
  Columns,         // vertical bands
  Checks,          // a chequerboard
  CrossHatch,      // thin diagonal lines both ways
  Zigzag,          // horizontal chevron bands
};

constexpr ZonePattern zonePatterns[9] = {
    ZonePattern::Plain,   ZonePattern::RisingStripes, ZonePattern::Dots,
    ZonePattern::Checks,  ZonePattern::FallingStripes, ZonePattern::Columns,
    ZonePattern::Zigzag,  ZonePattern::CrossHatch,     ZonePattern::Rows,
};
constexpr int zonePatternPeriod = 12;  // pixels; divides the cell size
// How strongly a pattern shows: the mean distance, in CIE L*, of a tile's
// pixels from the tile's mean lightness. Enough to tell two textures apart
// in grey, faint enough that digits and marks read cleanly over it.
constexpr double zonePatternLightness = 3.6;

// ---------------------------------------------------------------- typefaces

enum class Face { Sans, SansBold, SerifBold };

// File names of the faces under the DejaVu folder (UMBERGRID_FONT_DIR).
inline const char* faceFile(Face face) {
  switch (face) {
    case Face::Sans: return "DejaVuSans.ttf";
    case Face::SansBold: return "DejaVuSans-Bold.ttf";
    case Face::SerifBold: return "DejaVuSerif-Bold.ttf";
  }
  return "DejaVuSans.ttf";
}

// How a bitmap font lays its glyphs out vertically: a text line (baseline
// room for all of ASCII), or digits centred in the glyph height so a digit
// drawn centred on a point sits visually in the middle. A digit-centred font
// is the board's and holds the ten digits only.
enum class FontLayout { TextLine, DigitCentred };

struct BitmapFontStyle {
  const char* fileName;
  Face face;
  int pixelSize;
  Colour colour;
  bool shadow;        // a soft dark drop shadow one pixel right and down
  int spacing;        // pixels after every glyph, and between lines
  FontLayout layout;
  bool digitAdvance;  // all digits share one advance (clocks line up)
  bool clashLine = false;  // a wavy line under every digit marks a clash
  bool latin1 = false;     // carries the Latin-1 letters too (codes 161-255)
};

// The wavy line under clashing digits, in ems of the font's pixel size, each
// with a lower limit in pixels so that it stays a clear wave in small marks.
struct ClashLine {
  double gap, minGap;  // clear space between the baseline and the line
  double thickness, minThickness;
  double amplitude, minAmplitude;
  double wavelength, minWavelength;
  double inset;        // share of the digit cell left free at each end
};
constexpr ClashLine clashLineShape{
    0.08, 2.0,   // gap
    0.075, 1.3,  // thickness
    0.05, 0.8,   // amplitude
    0.27, 5.0,   // wavelength
    0.08,        // inset
};

constexpr double fontShadowAlpha = 0.75;
constexpr Colour fontShadowColour = palette::umberDeep;

constexpr BitmapFontStyle bitmapFonts[] = {
    {"font_main.fnt", Face::SansBold, 15, palette::cream, true, 0,
     FontLayout::TextLine, true, false, true},
    {"font_original.fnt", Face::SansBold, 34, palette::ink, false, 0,
     FontLayout::DigitCentred, true},
    {"font_puzzle.fnt", Face::Sans, 34, palette::entered, false, 0,
     FontLayout::DigitCentred, true},
    {"font_conflict.fnt", Face::SansBold, 34, palette::conflict, false, 0,
     FontLayout::DigitCentred, true, true},
    {"font_puzzle_small.fnt", Face::Sans, 14, palette::marks, false, 0,
     FontLayout::DigitCentred, true},
    {"font_conflict_small.fnt", Face::SansBold, 14, palette::conflict, false,
     0, FontLayout::DigitCentred, true, true},
    {"font_highlight_small.fnt", Face::SansBold, 14, palette::strongMarks,
     false, 0, FontLayout::DigitCentred, true},
    {"font_centre_small.fnt", Face::Sans, 14, palette::centreMarks, false, 0,
     FontLayout::DigitCentred, true},
    {"font_small.fnt", Face::Sans, 10, palette::mutedCream, false, 0,
     FontLayout::TextLine, false},
    {"font_hint.fnt", Face::Sans, 13, palette::cream, false, 0,
     FontLayout::TextLine, false},
    // How many of a digit are left to place, small in its panel slot: light
    // on the slot, dark on the chosen slot's orange.
    {"font_count.fnt", Face::SansBold, 11, palette::cream, false, 0,
     FontLayout::DigitCentred, true},
    {"font_count_chosen.fnt", Face::SansBold, 11, palette::umberDeep, false, 0,
     FontLayout::DigitCentred, true},
};

// ---------------------------------------------------------------- geometry

// Where the pictures' parts sit on the screen is the screen layout's
// (layout/screen_layout.h), shared with the game; the sizes below are the
// pictures' own.
using Point = KtPoint;
using Rect = KtRect;
struct Size { int w, h; };

constexpr Size screen{layout::screenWidth, layout::screenHeight};

// The board grows from its origin by the zone picture's size, the cell.
constexpr Size cell{60, 60};

// Pictures derived from the cell size: zone borders overlap a boundary by
// one pixel each side; the selection ring sits one pixel inside a cell.
constexpr Size zoneLineVert{3, cell.h + 2};
constexpr Size zoneLineHorz{cell.w + 2, 3};
constexpr Size selectRing{cell.w - 2, cell.h - 2};
// The highlight of a cell holding the chosen digit: a lightened tile framed
// in ink, inside the selection ring so that both show on one cell.
constexpr int highlightInset = 6;
constexpr double highlightPaperAlpha = 0.6;
// The selected cell's row, column and zone shaded a little darker, where
// the chosen digit's highlight is lighter.
constexpr double houseShadeAlpha = 0.08;
constexpr double highlightFrameWidth = 2.0;
constexpr Size panelMark{layout::panelSlot - 2 * layout::panelInset,
                         layout::panelSlot - 2 * layout::panelInset};
constexpr Size checkBox{32, 32};

// Buttons: sizes per family.
constexpr Size dialogButton{122, 40};  // yes, no, main, done, clear, play
constexpr Size menuButton{128, 40};    // help, settings, statistics, exit
constexpr Size codeButton{88, 40};     // the menu's code box's Go
constexpr Size sideButton{136, 44};    // pause, reset, exit (play)
constexpr Size halfSideButton{66, 44}; // undo and redo, side by side (play)
constexpr int buttonRadius = 9;

// Main menu: the kind tabs, Classic, Random, Chaos from the left.
constexpr Size kindTab{96, 36};
constexpr const char* kindTabStems[3] = {"tab_classic", "tab_random", "tab_chaos"};
constexpr const char* kindNames[3] = {"Classic", "Random", "Chaos"};

// ---------------------------------------------------------------- words

constexpr const char* gameTitle = "Umbergrid";
constexpr const char* gameSubtitle = "S U D O K U";
constexpr const char* makerLine = "a Ketterby game";

namespace label {
constexpr const char* play = "Play";
constexpr const char* help = "Help";
constexpr const char* settings = "Settings";
constexpr const char* statistics = "Statistics";
constexpr const char* exitMenu = "Exit";
constexpr const char* exitGame = "Exit";
constexpr const char* pause = "Pause";
constexpr const char* undo = "Undo";
constexpr const char* redo = "Redo";
constexpr const char* reset = "Reset";
constexpr const char* yes = "Yes";
constexpr const char* no = "No";
constexpr const char* mainMenu = "Main menu";
constexpr const char* typeIn = "Type in";
constexpr const char* check = "Check";
constexpr const char* back = "Back";
constexpr const char* clearBoard = "Clear";
constexpr const char* done = "Done";
constexpr const char* clearBestTimes = "Best times";
constexpr const char* clearStatistics = "Statistics";
constexpr const char* allGames = "All games";
constexpr const char* thisLevel = "This level";
constexpr const char* continueGame = "Continue";
constexpr const char* daily = "Daily";
constexpr const char* playCode = "Go";
constexpr const char* notNow = "Not now";
constexpr const char* keys = "Keys";
constexpr const char* rules = "Rules";
}  // namespace label

// A small dialog's text picture: a title and up to three lines below it.
struct DialogText {
  const char* fileName;
  const char* title;
  const char* lines[3];
  bool framesTextbox = false;  // draws a frame around the name text box
};

constexpr DialogText dialogTexts[] = {
    {"dialog_pause.png", "Paused",
     {"The clock is stopped and the board is hidden.",
      "Press Play to carry on.", nullptr}},
    {"dialog_reset.png", "Reset the board?",
     {"All your digits and marks will be cleared.",
      "The givens stay and the clock runs on.", nullptr}},
    {"dialog_back.png", "Back to the last correct position?",
     {"Your steps are undone until no wrong digit is left;",
      "Redo goes forward again. No best time is filed then.", nullptr}},
    {"dialog_exit.png", "Quit Umbergrid?",
     {"Yes quits the game, No carries on playing,",
      "Main menu keeps this puzzle for later.", nullptr}},
    {"dialog_replace.png", "Replace your saved game?",
     {"A new game takes the place of the one kept for later.",
      "No keeps it: Continue in the menu takes it up.", nullptr}},
    {"dialog_again.png", "Play again?",
     {"Start a new puzzle of the same kind", "and difficulty?", nullptr}},
    {"dialog_clear.png", "Clear best times?",
     {"The best times of every kind and difficulty",
      "will be reset. Your name and settings stay.", nullptr}},
    {"dialog_clear_statistics.png", "Clear statistics?",
     {"Every game counted, every time and run of days",
      "will be forgotten. Your best times stay.", nullptr}},
    {"dialog_textbox.png", "A new best time!",
     {"Type your name for the table:", nullptr, nullptr},
     true},
    // The game draws where and why below the line, in its main font, within
    // layout::saveFailureText.
    {"dialog_save_failed.png", "Profile not saved",
     {"Your name, settings and best times could not be saved:", nullptr,
      nullptr}},
    // The same for the kept game found at the start: where its file is
    // now, and why it was not continued.
    {"dialog_game_not_saved.png", "Game not saved",
     {"Your game in progress could not be kept for later:", nullptr,
      nullptr}},
    // A puzzle pasted or named that cannot be played: why, below the line.
    {"dialog_puzzle_refused.png", "Puzzle not played",
     {"This puzzle cannot be played:", nullptr, nullptr}},
    {"dialog_game_refused.png", "Game not continued",
     {"Your saved game could not be read. Its file is kept:", nullptr,
      nullptr}},
};

// The question after the splash when a game was kept, one picture for
// every kind and difficulty; the game draws the played time on the blank
// line between the two lines of text.
// The level's part of a picture's name is its word in the table of levels.
constexpr const char* continueStems[3] = {"classic", "random", "chaos"};
constexpr const char* continueLines[2] = {"Time played so far:",
                                          "Not now keeps it for later."};

namespace words {
constexpr const char* settingsTitle = "Settings";
constexpr const char* display = "Display";
constexpr const char* fullScreen = "Full screen";
constexpr const char* window = "Window";
constexpr const char* sound = "Sound";
constexpr const char* soundOn = "On";
constexpr const char* soundOff = "Off";
constexpr const char* play = "Play";
constexpr const char* highlightDigit = "Highlight digit";
constexpr const char* tidyMarks = "Tidy marks";
constexpr const char* typeToPlace = "Type to place";
constexpr const char* showHouses = "Show the cell's houses";
constexpr const char* checkDigits = "Check digits";
constexpr const char* checkChoices[3] = {"Clashes", "Solution", "Off"};
constexpr const char* bestTimes = "Best times";
constexpr const char* clearHeading = "Clear";
constexpr const char* newGame = "New game";
constexpr const char* codeBoxHint = "Puzzle code";
constexpr const char* difficulty = "Difficulty";
// The level rows carry the names of the table of levels.
constexpr const char* nameColumn = "Name";
constexpr const char* timeColumn = "Time";
constexpr const char* clock = "TIME";
constexpr const char* notes = "Notes";
constexpr const char* boardHints[2] = {"Left click: place", "Right click: mark"};
// The entry board's left column and foot.
constexpr const char* entryTitle = "YOUR PUZZLE";
constexpr const char* entryHelp =
    "Click a cell or move with the arrows, then type its digit; Delete empties it.";
constexpr const char* entryHints[2] = {"Z: undo   Ctrl+V: paste", "Enter: check, then play"};
constexpr const char* loading = "Generating a puzzle...";
constexpr const char* splashLoading = "Loading...";
constexpr const char* solved = "Puzzle solved!";
constexpr const char* solvedLine = "Well played.";
constexpr const char* helpTitle = "How to play";
constexpr const char* helpKeysTitle = "Keys";
constexpr const char* hintTitle = "Hint";
constexpr const char* hintClose[2] = {"Any key or click", "closes the hint."};
constexpr const char* hintSteps[2] = {"H or click: next step", "\xE2\x86\x90: back   Esc: close"};
constexpr const char* hintedGame = "A hint was used: no best time is filed.";
constexpr const char* helpedGame = "The solution helped: no best time is filed.";
constexpr const char* ownPuzzle = "A puzzle brought in: no best time is filed.";
}  // namespace words

// The help's pages: each two columns of headed sections of paragraphs.
struct HelpSection {
  int column;  // 0 on the left, 1 on the right
  const char* heading;
  const char* paragraphs[7];
};

constexpr HelpSection rulesSections[] = {
    {0, "The rules",
     {"Fill every empty cell with a digit from 1 to\u00a09 so that each "
      "row, column and zone holds every digit once. Zones are the tinted, "
      "patterned areas framed by bold lines: 3\u00a0x\u00a03 boxes in "
      "Classic, irregular shapes in Random and Chaos.",
      "Clashes turn red with a wavy underline. A digit placed nine times "
      "without a clash is ticked off in the panel.",
      "The chosen digit is framed wherever it stands, its marks are bold, "
      "and placing it tidies its marks from its row, column and zone "
      "(Settings switch both off).",
      "The grade under the clock names the hardest technique the puzzle "
      "needs: at Expert more than singles and locked candidates, at "
      "Extreme more than subsets and the X-Wing. Solve fast for a place "
      "among the three best times of each kind and difficulty.",
      nullptr}},
    {1, "Playing",
     {"Digits: 1 to 9 or the panel; 0: the eraser.",
      "Left click places (again: takes away), right click marks; Notes "
      "(T) turns the left click to corner marks, centre marks, colours.",
      "The arrows move, Enter clicks the selected cell, Delete erases.",
      "Z undoes, Ctrl+Y redoes, H: a hint (no best time after it), "
      "Space or P pauses, Escape quits.",
      "Every key, grouped by where it works, is on the next page: Keys "
      "(Tab to it, then Enter).",
      nullptr}},
};

constexpr HelpSection keysSections[] = {
    {0, "Playing",
     {"1 to 9: the digit, 0 or Backspace: the eraser.",
      "Arrows move; Shift+arrows, Ctrl+click or a drag select several; "
      "Enter and Shift+Enter click them left and right; Delete erases.",
      "Z or Ctrl+Z undoes, Ctrl+Y or Ctrl+Shift+Z redoes, B goes back to "
      "the last correct position.",
      "H: a hint (H: its next step, Left: back); Space or P pauses; "
      "Escape quits; F11: full screen; Ctrl+C copies the puzzle, Ctrl+V "
      "plays a copied one.",
      nullptr}},
    {0, "Marks and colours",
     {"T: the next note mode: place, corner marks, centre marks, colours.",
      "Shift+digit: corner mark, Ctrl+digit: centre mark, Alt+digit: "
      "colour, in every selected cell; with 0 they are cleared.",
      "C fills in the candidates, Shift+C clears the marks.",
      nullptr}},
    {1, "Menu",
     {"Enter plays, Escape quits, F1: help, S: statistics, D: the day's "
      "puzzle, T: Type in, Ctrl+V plays a copied puzzle.",
      "In the code box letters type the code, Enter plays it, Escape "
      "leaves the box.",
      nullptr}},
    {1, "Statistics card",
     {"A: all games or this level; Enter or Escape closes.", nullptr}},
    {1, "Entry board",
     {"Arrows and digits type the givens; 0, Delete or Backspace empties; "
      "Z undoes; Ctrl+V pastes; Enter checks, then plays; Escape: back.",
      nullptr}},
    {1, "Dialogs",
     {"Tab and the arrows move a ring, Space or Enter acts; with no ring "
      "Enter says yes, Escape no. Pause: Space, P or Enter plays on.",
      nullptr}},
};

struct HelpPage {
  const char* title;
  const char* fileName;
  const HelpSection* sections;
  int sectionCount;
  bool compact;  // many short sections, set closer
};

constexpr HelpPage helpPages[2] = {
    {words::helpTitle, "dialog_help.png", rulesSections,
     sizeof rulesSections / sizeof rulesSections[0], false},
    {words::helpKeysTitle, "dialog_help_keys.png", keysSections,
     sizeof keysSections / sizeof keysSections[0], true},
};

// ---------------------------------------------------------------- sounds

constexpr int soundRate = 44100;
constexpr double soundTargetRms = 0.15;  // loudness every effect is set to
constexpr double soundPeakLimit = 0.89;  // no effect peaks above this

}  // namespace art
