// Drawing of the board and panel pieces.
#include "tools/board_art.h"

#include "tools/art_style.h"
#include "tools/canvas.h"
#include "tools/canvas_text.h"
#include "tools/zone_tiles.h"

#include <cmath>
#include <string>

namespace {

using namespace art::palette;

// The whole picture is flooded with ink, so the size passed in is the line's exact thickness and
// length: 3 x 62 pixels upright and 62 x 3 lying for a 60-pixel cell.
bool writeZoneLine(const std::string& folder, art::Size size,
                   const char* name) {
  Canvas canvas(size);
  setColour(canvas.cr(), ink);
  cairo_paint(canvas.cr());
  return canvas.save(folder, name);
}

bool writeSelectRing(const std::string& folder) {
  Canvas canvas(art::selectRing);
  cairo_t* cr = canvas.cr();
  // The path runs down the middle of the 3-pixel stroke, so it is inset by half of that. In the
  // 58-pixel picture it spans 1.5 to 56.5, and the stroke's outer edge meets the picture's edge
  // without being clipped.
  roundedRect(cr, 1.5, 1.5, canvas.width() - 3, canvas.height() - 3, 6);
  setColour(cr, accent, 0.12);
  // The path has to survive the fill, because a plain cairo_fill would clear it and leave the ring
  // nothing to stroke.
  cairo_fill_preserve(cr);
  strokePath(cr, 3, accent);
  return canvas.save(folder, "game_select.png");
}

// Laid over a cell that holds the chosen digit: the tile lightened and
// framed in ink, so it stands out by lightness and shape, not hue alone.
bool writeDigitHighlight(const std::string& folder) {
  Canvas canvas(art::cell);
  cairo_t* cr = canvas.cr();
  const double in = art::highlightInset;
  const double w = art::highlightFrameWidth;
  // Half the frame width is added to the inset so that the frame's outer edge, not its middle,
  // lands on the inset. With an inset of 6 and a width of 2, the path spans 7 to 53 and the ink 6
  // to 54 of the 60-pixel cell. The selection ring fills pixels 1 to 4, which leaves a 2-pixel gap
  // between the two.
  roundedRect(cr, in + w / 2, in + w / 2, canvas.width() - 2 * in - w,
              canvas.height() - 2 * in - w, 7);
  setColour(cr, highlightPaper, art::highlightPaperAlpha);
  cairo_fill_preserve(cr);
  strokePath(cr, w, ink);
  return canvas.save(folder, "game_highlight.png");
}

// Lines 7 pixels apart across the rectangle (x, y, w, h): along the rows,
// the columns, or the diagonals rising or falling to the right; shifted,
// half way between those of the lines unshifted.
enum class Lines { Rows, Columns, Rising, Falling };

void addLines(cairo_t* cr, double x, double y, double w, double h, Lines lines, bool shifted = false) {
  constexpr double period = 7;
  for (double d = period / 2 - h + (shifted ? period / 2 : 0); d < w + h; d += period) {
    switch (lines) {
      case Lines::Rows: cairo_move_to(cr, x, y + d), cairo_line_to(cr, x + w, y + d); break;
      case Lines::Columns: cairo_move_to(cr, x + d, y), cairo_line_to(cr, x + d, y + h); break;
      case Lines::Rising: cairo_move_to(cr, x + d, y + h), cairo_line_to(cr, x + d + h, y); break;
      case Lines::Falling: cairo_move_to(cr, x + d, y), cairo_line_to(cr, x + d + h, y + h); break;
    }
  }
}

// The colour's texture over the rectangle, in the current source.
void addTexture(cairo_t* cr, art::ColourTexture texture, double x, double y, double w, double h) {
  using art::ColourTexture;
  const double thick = 2.2, thin = 1.4;
  switch (texture) {
    case ColourTexture::Plain: return;
    case ColourTexture::Dots:
      for (double dy = 3.5; dy < h; dy += 7)
        for (double dx = static_cast<int>(dy / 7) % 2 * 3.5 + 3.5; dx < w; dx += 7) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x + dx, y + dy, 1.9, 0, 2 * M_PI);
        }
      cairo_fill(cr);
      return;
    case ColourTexture::Checks:
      for (double dy = 0; dy < h; dy += 4)
        for (double dx = static_cast<int>(dy / 4) % 2 * 4; dx < w; dx += 8) cairo_rectangle(cr, x + dx, y + dy, 4, 4);
      cairo_fill(cr);
      return;
    case ColourTexture::RisingLines: addLines(cr, x, y, w, h, Lines::Rising); break;
    case ColourTexture::FallingLines: addLines(cr, x, y, w, h, Lines::Falling); break;
    case ColourTexture::Rows: addLines(cr, x, y, w, h, Lines::Rows); break;
    case ColourTexture::Columns: addLines(cr, x, y, w, h, Lines::Columns); break;
    // The crossed lines lie between those of the single ones.
    case ColourTexture::CrossHatch:
      addLines(cr, x, y, w, h, Lines::Rising, true);
      addLines(cr, x, y, w, h, Lines::Falling, true);
      break;
    case ColourTexture::Grid:
      addLines(cr, x, y, w, h, Lines::Rows, true);
      addLines(cr, x, y, w, h, Lines::Columns, true);
      break;
  }
  const bool crossed = texture == ColourTexture::CrossHatch || texture == ColourTexture::Grid;
  cairo_set_line_width(cr, crossed ? thin : thick);
  cairo_stroke(cr);
}

// One of the player's colours over the rectangle: the fill and its
// texture, a darker shade of the fill's own hue.
void drawCellColour(cairo_t* cr, const art::CellColour& colour, double x, double y, double w, double h) {
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, 5);
  cairo_clip_preserve(cr);
  setColour(cr, colour.fill);
  cairo_fill(cr);
  setColour(cr, mix(colour.fill, ink, art::cellColourTextureShade));
  addTexture(cr, colour.texture, x, y, w, h);
  cairo_restore(cr);
}

// The player's colours, each over a whole cell but for a thin edge where
// the zone's tile and cell lines show.
bool writeCellColours(const std::string& folder) {
  for (int c = 0; c < 9; ++c) {
    Canvas canvas(art::cell);
    const double in = art::cellColourInset;
    drawCellColour(canvas.cr(), art::cellColours[c], in, in, canvas.width() - 2 * in - 1,
                   canvas.height() - 2 * in - 1);
    if (!canvas.save(folder, "game_colour" + std::to_string(c + 1) + ".png")) return false;
  }
  return true;
}

// Laid over every cell of the selected cell's houses: the tint and its
// pattern a shade darker.
bool writeHouseShade(const std::string& folder) {
  Canvas canvas(art::cell);
  cairo_rectangle(canvas.cr(), 0, 0, canvas.width(), canvas.height());
  setColour(canvas.cr(), umberDeep, art::houseShadeAlpha);
  cairo_fill(canvas.cr());
  return canvas.save(folder, "game_house_shade.png");
}

bool writeCheckBoxes(const std::string& folder) {
  Canvas ticked(art::checkBox);
  drawTickedCheckBox(ticked.cr(), 0, 0);
  Canvas hover(art::checkBox);
  drawHoverCheckBox(hover.cr(), 0, 0);
  return ticked.save(folder, "game_check.png") &&
         hover.save(folder, "game_check_highlight.png");
}

// The eraser of panel slot 0, centred on (cx, cy), s pixels long.
void drawEraser(cairo_t* cr, double cx, double cy, double s) {
  // The save and restore keep the shift and tilt local; without them the digits drawn next on the
  // same context would be moved and rotated too.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -M_PI / 5);
  const double w = s, h = s * 0.48;
  roundedRect(cr, -w / 2, -h / 2, w * 0.42, h, h * 0.2);
  setColour(cr, accentLight);
  cairo_fill(cr);
  // The cream body starts at 0.36 of the length while the coloured tip runs to 0.42, so the
  // overlap covers most of the tip's rounded inner end and no gap shows between them.
  cairo_rectangle(cr, -w / 2 + w * 0.36, -h / 2, w * 0.64, h);
  setColour(cr, cream);
  cairo_fill(cr);
  roundedRect(cr, -w / 2, -h / 2, w, h, h * 0.2);
  // The outline scales with the eraser but never gets thinner than one pixel: 1.8 at length 30,
  // about 1.1 at 18.
  strokePath(cr, std::fmax(1.0, s * 0.06), umberDeep);
  cairo_restore(cr);
}

// The panel picture: eraser on top, the digits below, one per slot. Small
// digits sit where their pencil mark sits inside a cell; in colour mode
// each digit stands on its colour.
bool writePanelNumbers(const std::string& folder, bool small,
                       const char* name, bool colours = false) {
  const int slot = layout::panelSlot;
  Canvas canvas(slot, slot * layout::panelSlots);
  cairo_t* cr = canvas.cr();
  drawEraser(cr, slot / 2.0, slot / 2.0, small ? 18 : 30);
  if (colours) {
    // In colour mode each digit stands on its colour.
    const TextStyle onColour{art::Face::SansBold, 20, ink, 1.0, false};
    for (int d = 1; d <= 9; ++d) {
      drawCellColour(cr, art::cellColours[d - 1], 9, slot * d + 9, slot - 18, slot - 18);
      drawTextLine(cr, onColour, slot / 2.0, slot * d + slot / 2.0, std::string(1, static_cast<char>('0' + d)),
                   Align::Centre);
    }
    return canvas.save(folder, name);
  }
  const TextStyle big{art::Face::SansBold, 28, cream, 1.0, true};
  const TextStyle little{art::Face::SansBold, 14, cream, 1.0, true};
  for (int d = 1; d <= 9; ++d) {
    const std::string digit(1, static_cast<char>('0' + d));
    const double top = slot * d;
    if (small) {
      const double sub = (slot - 2.0 * layout::panelInset) / 3;
      const double cx = layout::panelInset + sub * ((d - 1) % 3 + 0.5);
      const double cy = top + layout::panelInset + sub * ((d - 1) / 3 + 0.5);
      drawTextLine(cr, little, cx, cy, digit, Align::Centre);
    } else {
      drawTextLine(cr, big, slot / 2.0, top + slot / 2.0, digit, Align::Centre);
    }
  }
  return canvas.save(folder, name);
}

// Both marks share one size and corner radius, so switching between them does not shift the shape.
// They are 46 pixels square, a 50-pixel slot less 2 on each side.
bool writePanelMarks(const std::string& folder) {
  const art::Size s = art::panelMark;
  Canvas hover(s);
  roundedRect(hover.cr(), 1, 1, s.w - 2, s.h - 2, 7);
  setColour(hover.cr(), cream, 0.14);
  cairo_fill_preserve(hover.cr());
  strokePath(hover.cr(), 1.5, cream, 0.45);

  Canvas chosen(s);
  roundedRect(chosen.cr(), 1, 1, s.w - 2, s.h - 2, 7);
  setVerticalGradient(chosen.cr(), 0, s.h, accentLight, accent);
  cairo_fill_preserve(chosen.cr());
  strokePath(chosen.cr(), 2, mix(accentLight, cream, 0.4));
  return hover.save(folder, "game_side_highlight.png") &&
         chosen.save(folder, "game_side_select.png");
}

// Laid over a panel slot whose digit is complete: the digit dims and a
// small tick appears in the corner.
bool writeDoneMark(const std::string& folder) {
  const int slot = layout::panelSlot;
  Canvas canvas(slot, slot);
  cairo_t* cr = canvas.cr();
  const double in = layout::panelInset;
  roundedRect(cr, in, in, slot - 2 * in, slot - 2 * in, 7);
  setColour(cr, umberDeep, 0.62);
  cairo_fill(cr);
  const double cx = slot - 13, cy = slot - 13, r = 8;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setColour(cr, doneTick);
  cairo_fill_preserve(cr);
  strokePath(cr, 1.5, umberDeep);
  cairo_move_to(cr, cx - 4, cy + 0.5);
  cairo_line_to(cr, cx - 1, cy + 3.5);
  cairo_line_to(cr, cx + 4.5, cy - 3);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, umberDeep);
  cairo_stroke(cr);
  return canvas.save(folder, "game_done.png");
}

}  // namespace

bool writeBoardPieces(const std::string& folder) {
  return writeZoneTiles(folder) &&
         writeZoneLine(folder, art::zoneLineVert, "game_line_vert.png") &&
         writeZoneLine(folder, art::zoneLineHorz, "game_line_horz.png") &&
         writeSelectRing(folder) && writeDigitHighlight(folder) &&
         writeHouseShade(folder) &&
         writeCheckBoxes(folder) &&
         writePanelNumbers(folder, false, "game_side_numbers.png") &&
         writePanelNumbers(folder, true, "game_side_numbers_small.png") &&
         writePanelNumbers(folder, false, "game_side_colours.png", true) &&
         writeCellColours(folder) &&
         writePanelMarks(folder) && writeDoneMark(folder);
}
