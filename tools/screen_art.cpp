// Drawing of the full-screen pictures.
#include "tools/screen_art.h"

#include "tools/app_icon.h"
#include "tools/art_style.h"
#include "tools/bmp_file.h"
#include "tools/canvas.h"
#include "tools/canvas_text.h"
#include "puzzle/levels.h"

#include <cmath>
#include <iterator>
#include <string>

namespace {

using namespace art::palette;
using art::Face;

// A faint sudoku lattice over the whole ground.
void drawLattice(cairo_t* cr) {
  // On the 800 x 600 screen i runs from 0 to 20 and j from 0 to 15. The lines at 800 and 600 lie
  // just past the edge and do not show.
  const int step = 40;
  for (int i = 0; i * step <= art::screen.w; ++i) {
    // Every third line is stronger, which groups the 40-pixel cells into boxes of 120 pixels, as
    // on a sudoku board.
    const double alpha = i % 3 == 0 ? 0.06 : 0.025;
    setColour(cr, cream, alpha);
    cairo_rectangle(cr, i * step, 0, 1, art::screen.h);
    cairo_fill(cr);
  }
  for (int j = 0; j * step <= art::screen.h; ++j) {
    const double alpha = j % 3 == 0 ? 0.06 : 0.025;
    setColour(cr, cream, alpha);
    cairo_rectangle(cr, 0, j * step, art::screen.w, 1);
    cairo_fill(cr);
  }
}

// The subtitle's size and distance follow the title's. At size 72 and y 300 it is about 15.8 high
// and sits at y 356.
void drawTitle(cairo_t* cr, double y, double size) {
  const double cx = art::screen.w / 2.0;
  drawTextLine(cr, {Face::SerifBold, size, gold, 1.0, true}, cx, y,
               art::gameTitle, Align::Centre);
  drawTextLine(cr, {Face::SansBold, size * 0.22, mutedCream}, cx,
               y + size * 0.78, art::gameSubtitle, Align::Centre);
}

// A small three-by-three board: the game's emblem.
void drawEmblem(cairo_t* cr, double x, double y, double cellSize) {
  // Both strings are indexed by the same cell number, row by row, and must stay nine characters
  // long. The marks at 4 and 8 give the 7 in the middle and the 9 in the last corner the colour of
  // entered digits.
  static const char* digits = "5 3 7 1 9";  // blank cells are spaces
  static const char* placed = "    x   x";  // digits the player entered
  softShadow(cr, x, y, 3 * cellSize, 3 * cellSize, 6, 10, 0.5);
  for (int i = 0; i < 9; ++i) {
    // Cell 5 is column 2, row 1: with 40-pixel cells it starts 80 to the right of x and 40 below
    // y.
    const double cx = x + (i % 3) * cellSize, cy = y + (i / 3) * cellSize;
    setColour(cr, zones[i]);
    cairo_rectangle(cr, cx, cy, cellSize, cellSize);
    cairo_fill(cr);
    if (digits[i] != ' ') {
      drawTextLine(cr, {Face::SansBold, cellSize * 0.55,
                                    placed[i] == 'x' ? entered : ink},
                   cx + cellSize / 2, cy + cellSize / 2,
                   std::string(1, digits[i]), Align::Centre);
    }
  }
  setColour(cr, mix(zones[0], umberLight, 0.5));
  cairo_set_line_width(cr, 1);
  // The half pixel puts a one-pixel line on the middle of a pixel column or row; on a whole
  // coordinate it would smear over two. All four lines gather in one path and are stroked
  // together.
  for (int i = 1; i < 3; ++i) {
    cairo_move_to(cr, x + i * cellSize + 0.5, y);
    cairo_line_to(cr, x + i * cellSize + 0.5, y + 3 * cellSize);
    cairo_move_to(cr, x, y + i * cellSize + 0.5);
    cairo_line_to(cr, x + 3 * cellSize, y + i * cellSize + 0.5);
  }
  cairo_stroke(cr);
  // A stroke lies half on each side of its path. Moved out by 1.5, the 3-pixel frame ends exactly
  // at the cells' edge and covers none of them.
  cairo_rectangle(cr, x - 1.5, y - 1.5, 3 * cellSize + 3, 3 * cellSize + 3);
  strokePath(cr, 3, ink);
}

// Painted from back to front. The emblem is 3 * 40 = 120 wide, so starting at 340 centres it on x
// 400.
bool writeSplash(const std::string& folder) {
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  drawScreenGround(cr);
  drawLattice(cr);
  drawEmblem(cr, 340, 110, 40);
  drawTitle(cr, 300, 72);
  const double cx = art::screen.w / 2.0;
  drawTextLine(cr, {Face::Sans, 15, mutedCream}, cx, 500,
               art::words::splashLoading, Align::Centre);
  drawTextLine(cr, {Face::Sans, 12, mutedCream, 0.7}, cx, 570, art::makerLine,
               Align::Centre);
  return canvas.save(folder, "splash.png");
}

// Draws only the fixed parts of the menu. Positions come from layout, so that changing a place
// there moves the drawing with it; lineHeight has to be the main font's for the stripes to fit the
// best-time rows.
bool writeMenu(const std::string& folder, int lineHeight) {
  using namespace art::words;
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  drawScreenGround(cr);
  drawLattice(cr);
  drawTitle(cr, 92, 60);

  drawCard(cr, {layout::menuCard.x, layout::menuCard.y, layout::menuCard.w, layout::menuCard.h}, 14);
  const TextStyle heading{Face::SansBold, 13, mutedCream};
  const art::Point play = layout::playButton;
  drawTextLine(cr, heading, play.x, 240, newGame, Align::Left);
  // The code box, framed, saying what it is for while it is empty: the
  // game draws over it once it has the focus or a text.
  const KtRect box = layout::codeTextbox;
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  setColour(cr, umberDark);
  cairo_fill(cr);
  // The frame runs outside the box, so drawing over exactly codeTextbox leaves it standing.
  roundedRect(cr, box.x - 1.5, box.y - 1.5, box.w + 3, box.h + 3, 3);
  strokePath(cr, 1.0, umberLight);
  drawTextLine(cr, {Face::Sans, 13, mutedCream, 0.85}, box.x + 8, box.y + box.h / 2.0, codeBoxHint,
               Align::Left);

  // The heading ends at the right edge of the first row's check box, which lines it up with the
  // column of boxes below.
  const double boxRight = layout::difficultyRows[0].x + art::checkBox.w;
  drawTextLine(cr, heading, boxRight, 240, difficulty, Align::Right);
  const TextStyle rowLabel{Face::SansBold, 16, cream, 1.0, true};
  // The loop below uses one index for both the rows and the levels, so a differing count stops the
  // build here instead of reading past the end of an array.
  static_assert(std::size(layout::difficultyRows) == difficultyCount, "a row for every level");
  for (int i = 0; i < difficultyCount; ++i) {
    const art::Point row = layout::difficultyRows[i];
    drawEmptyCheckBox(cr, row.x, row.y);
    // Right-aligned 12 pixels before the box, so names of any length end at the same place.
    drawTextLine(cr, rowLabel, row.x - 12, row.y + art::checkBox.h / 2.0,
                 levels[i].name, Align::Right);
  }

  setColour(cr, umberLight, 0.6);
  cairo_rectangle(cr, 170, layout::menuDividerY, 460, 1);
  cairo_fill(cr);
  drawTextLine(cr, heading, layout::bestNameText.x, layout::bestTimesHeadingY, bestTimes, Align::Left);
  // The stripe starts 2 pixels above its row and is one pixel taller than the line. With a line
  // height of 20 the third row's stripe begins 38 below bestNameText.y and is 21 high.
  for (int i = 0; i < 3; i += 2) {  // stripes behind the first and third row
    roundedRect(cr, 176, layout::bestNameText.y + i * lineHeight - 2, 448,
                lineHeight + 1, 4);
    setColour(cr, cream, 0.06);
    cairo_fill(cr);
  }
  drawTextLine(cr, {Face::Sans, 11, mutedCream, 0.6}, art::screen.w - 12,
               art::screen.h - 12, art::makerLine, Align::Right);
  return canvas.save(folder, "menu_background.png");
}

// The band along the top with the title; the caption and best time are
// drawn over it.
void drawHeaderBand(cairo_t* cr) {
  // The band fills rows 0 to 37 and the thin line takes row 38. The title's y of 19 is the middle
  // of the band.
  setColour(cr, umberDeep, 0.55);
  cairo_rectangle(cr, 0, 0, art::screen.w, 38);
  cairo_fill(cr);
  setColour(cr, umberLight, 0.5);
  cairo_rectangle(cr, 0, 38, art::screen.w, 1);
  cairo_fill(cr);
  drawTextLine(cr, {Face::SerifBold, 20, gold, 1.0, true}, 20, 19,
               art::gameTitle, Align::Left);
}

// The shadowed bed the board's tiles lie on.
void drawBoardBed(cairo_t* cr) {
  const art::Point b = layout::boardOrigin;
  // Nine cells each way, so the bed follows art::cell when the tile size changes. The shadow is
  // shifted 4 down and goes first, as the bed must cover its middle.
  const double bw = 9 * art::cell.w, bh = 9 * art::cell.h;
  softShadow(cr, b.x, b.y + 4, bw, bh, 4, 10, 0.55);
  setColour(cr, umberDeep);
  cairo_rectangle(cr, b.x, b.y, bw, bh);
  cairo_fill(cr);
}

// Number panel: a tray with one inset slot per number.
void drawNumberTray(cairo_t* cr) {
  const art::Point p = layout::panelOrigin;
  const int slot = layout::panelSlot;
  // The tray reaches 4 pixels past the slots on every side, hence the 8 added to both lengths. Ten
  // slots of 40 would give a tray of 48 by 408.
  roundedRect(cr, p.x - 4, p.y - 4, slot + 8, slot * layout::panelSlots + 8, 9);
  setColour(cr, umberDeep, 0.7);
  // Keeps the path for the rim; a plain cairo_fill would clear it and leave strokePath nothing to
  // draw.
  cairo_fill_preserve(cr);
  strokePath(cr, 1.5, umberLight, 0.6);
  for (int k = 0; k < layout::panelSlots; ++k) {
    // The inset counts twice in the size, once per side, and the half pixels keep the thin rim
    // sharp. A slot of 40 with an inset of 3 gives a box of 33 starting at 3.5.
    const double in = layout::panelInset;
    roundedRect(cr, p.x + in + 0.5, p.y + slot * k + in + 0.5,
                slot - 2 * in - 1, slot - 2 * in - 1, 7);
    // The gradient spans the whole slot and is set anew for each one, so all slots are shaded
    // alike instead of sharing one long gradient down the tray.
    setVerticalGradient(cr, p.y + slot * k, p.y + slot * (k + 1), umberDark,
                        mix(umberDark, umberMid, 0.5));
    cairo_fill_preserve(cr);
    strokePath(cr, 1, umberLight, 0.35);
  }
}

// The two lines of hints at the foot of the left column.
void drawFootHints(cairo_t* cr, const char* const lines[2]) {
  // Shared by the play and entry screens, which pass their own two lines. The column's left edge
  // is the pause button's.
  const TextStyle hint{Face::Sans, 11, mutedCream, 0.8};
  drawTextLine(cr, hint, layout::pauseButton.x, 566, lines[0], Align::Left);
  drawTextLine(cr, hint, layout::pauseButton.x, 583, lines[1], Align::Left);
}

// The parts shared with the entry screen are drawn by the same helpers, so both boards have the
// same header, bed and tray in the same places. Ground comes first, since it would cover whatever
// was drawn before it.
bool writeGameBackground(const std::string& folder) {
  using namespace art::words;
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  drawScreenGround(cr);
  drawHeaderBand(cr);
  drawBoardBed(cr);

  // The clock: a label and an inset box around the clock text.
  const art::Point clock = layout::clockText;
  drawTextLine(cr, {Face::SansBold, 11, mutedCream}, layout::pauseButton.x + 2,
               clock.y - 24, art::words::clock, Align::Left);
  // The box reaches from 10 above the clock text's y to 28 below it, and takes the side button's
  // width to line up with the buttons of that column.
  roundedRect(cr, layout::pauseButton.x, clock.y - 10, art::sideButton.w, 38, 8);
  setColour(cr, umberDeep, 0.85);
  cairo_fill_preserve(cr);
  strokePath(cr, 1.5, umberLight, 0.7);

  drawFootHints(cr, boardHints);

  // Note-mode box with its label below it.
  const art::Point note = layout::noteBox;
  drawEmptyCheckBox(cr, note.x, note.y);
  // Centred on the box and 12 pixels below its lower edge, so the label moves along with
  // layout::noteBox.
  drawTextLine(cr, {Face::SansBold, 11, mutedCream},
               note.x + art::checkBox.w / 2.0, note.y + art::checkBox.h + 12,
               notes, Align::Centre);

  drawNumberTray(cr);
  return canvas.save(folder, "game_background.png");
}

// The entry board's ground: the play screen's without the clock and the
// note-mode box, with how to type at the top of the left column.
bool writeEntryBackground(const std::string& folder) {
  using namespace art::words;
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  drawScreenGround(cr);
  drawHeaderBand(cr);
  drawBoardBed(cr);
  const KtRect& help = layout::entryHelpText;
  drawTextLine(cr, {Face::SansBold, 11, mutedCream}, help.x + 2, help.y - 8,
               entryTitle, Align::Left);
  const TextStyle helpStyle{Face::Sans, 11, mutedCream, 0.9};
  double y = help.y + 10;
  // Wrapped with the very style it is drawn in, because where a line breaks depends on face and
  // size. The first line sits at help.y + 10 and each further one 15 lower, so the third is at
  // help.y + 40.
  for (const std::string& line : wrapText(cr, helpStyle, entryHelp, help.w)) {
    drawTextLine(cr, helpStyle, help.x, y, line, Align::Left);
    y += 15;
  }
  drawFootHints(cr, entryHints);
  drawNumberTray(cr);
  return canvas.save(folder, "entry_background.png");
}

// Laid over the finished board: the frame around it.
bool writeGameOverlay(const std::string& folder) {
  // No ground is painted here: it would hide the finished board this picture is laid over.
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  const art::Point b = layout::boardOrigin;
  const double bw = 9 * art::cell.w, bh = 9 * art::cell.h;
  // The dark stroke covers 0 to 4 pixels outside the board, and the light one 4 to 5. They meet
  // without a gap, and neither touches the tiles.
  cairo_rectangle(cr, b.x - 2, b.y - 2, bw + 4, bh + 4);
  strokePath(cr, 4, ink);
  cairo_rectangle(cr, b.x - 4.5, b.y - 4.5, bw + 9, bh + 9);
  strokePath(cr, 1, umberLight, 0.8);
  return canvas.save(folder, "game_overlay.png");
}

bool writeLoading(const std::string& folder) {
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  // A scrim takes the place of the ground, at strength 0.6, and the card goes on top of it so that
  // it is not dimmed as well.
  paintScrim(cr, 0.6);
  drawCard(cr, {layout::loadingCard.x, layout::loadingCard.y, layout::loadingCard.w, layout::loadingCard.h}, 14);
  const double cx = art::screen.w / 2.0;
  drawTextLine(cr, {Face::SansBold, 18, cream, 1.0, true}, cx, 287,
               art::words::loading, Align::Centre);
  // Three dots centred on the screen at x 382, 400 and 418, fading from opacity 1.0 through 0.7 to
  // 0.4.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, cx - 18 + 18 * i, 318, 4, 0, 2 * M_PI);
    setColour(cr, accent, 1.0 - 0.3 * i);
    cairo_fill(cr);
  }
  return canvas.save(folder, "game_loading.png");
}

// A four-pointed star with its tips r away from the centre. Both control points of each curve lie
// on the centre, which pulls the sides inward; straight lines would give a diamond.
void drawSparkle(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x, y, x, y, x + r, y);
  cairo_curve_to(cr, x, y, x, y, x, y + r);
  cairo_curve_to(cr, x, y, x, y, x - r, y);
  cairo_curve_to(cr, x, y, x, y, x, y - r);
  setColour(cr, gold);
  cairo_fill(cr);
}

bool writeSolvedBanner(const std::string& folder) {
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  // Centred on the board, which it is shown over.
  const double cx = layout::boardOrigin.x + 9 * art::cell.w / 2.0;
  const double cy = layout::boardOrigin.y + 9 * art::cell.h / 2.0;
  // 195 and 55 are half of the card's 390 and 110, so a new size needs new offsets too. The casts
  // drop fractions to give the card whole-pixel corners: a cx of 436.5 puts its left edge at 241.
  const art::Rect card{static_cast<int>(cx) - 195, static_cast<int>(cy) - 55,
                       390, 110};
  drawCard(cr, card, 16);
  // Traces the card's own rectangle with the same 16 again, so the gold rim follows its edge.
  roundedRect(cr, card.x, card.y, card.w, card.h, 16);
  strokePath(cr, 3, gold);
  drawTextLine(cr, {Face::SerifBold, 38, gold, 1.0, true}, cx, cy - 10,
               art::words::solved, Align::Centre);
  drawTextLine(cr, {Face::Sans, 15, cream}, cx, cy + 28, art::words::solvedLine,
               Align::Centre);
  // Each sparkle is placed from the nearest card corner, further in than its radius, so none of
  // them crosses the rim.
  drawSparkle(cr, card.x + 24, card.y + 26, 9);
  drawSparkle(cr, card.x + card.w - 26, card.y + card.h - 28, 11);
  drawSparkle(cr, card.x + card.w - 48, card.y + 22, 6);
  drawSparkle(cr, card.x + 42, card.y + card.h - 22, 5);
  return canvas.save(folder, "game_over.png");
}

}  // namespace

// The window icon: the desktop icon's 32-pixel picture, as the BMP the
// window loads.
bool writeIcon(const std::string& folder) {
  // The size given to drawAppIcon must match the canvas, or the picture would not fill the icon.
  // The surface goes straight to writeBmp, as the window needs a BMP.
  Canvas canvas(32, 32);
  drawAppIcon(canvas.cr(), 32);
  return writeBmp(canvas.surface(), folder + "/icon.bmp");
}

// The chain stops at the first picture that fails and leaves the rest unwritten. The caller learns
// only that some screen failed, not which one.
bool writeScreens(const std::string& folder, int mainLineHeight) {
  return writeIcon(folder) && writeSplash(folder) && writeMenu(folder, mainLineHeight) &&
         writeGameBackground(folder) && writeEntryBackground(folder) && writeGameOverlay(folder) &&
         writeLoading(folder) && writeSolvedBanner(folder);
}
