// Drawing of the hint pieces. The three board marks differ in shape and
// lightness, not in hue alone: a bold square double frame for the cell the
// hint is about, a dashed ring over a gold wash for the cells of the proof,
// and a thin light inner border over a faint wash for its houses.
#include "tools/hint_art.h"

#include "tools/art_style.h"
#include "tools/canvas.h"
#include "tools/canvas_text.h"

#include <cmath>

namespace {

using namespace art::palette;

// The size of one candidate's ninth of a cell, and of the room inside the
// frame of the cell a hint is about.
constexpr art::Size candidateMark{art::cell.w / 3, art::cell.h / 3};
constexpr art::Size framedMark{(art::cell.w - 2 * layout::hintFrameRoom) / 3,
                               (art::cell.h - 2 * layout::hintFrameRoom) / 3};

// A dark line and a light one inside it, both within the frame's room.
bool writeChangedCell(const std::string& folder) {
  Canvas canvas(art::cell);
  cairo_t* cr = canvas.cr();
  const double dark = 3.5, light = 2;  // widths; the room is hintFrameRoom
  static_assert(layout::hintFrameRoom >= 5.5, "the frame's lines fit in its room");
  cairo_rectangle(cr, 0.5 + dark / 2, 0.5 + dark / 2, canvas.width() - 1 - dark, canvas.height() - 1 - dark);
  strokePath(cr, dark, ink);
  const double in = 0.5 + dark + light / 2;
  cairo_rectangle(cr, in, in, canvas.width() - 2 * in, canvas.height() - 2 * in);
  strokePath(cr, light, cream);
  // Corner wedges, so that the frame reads even over a dark tile.
  for (int corner = 0; corner < 4; ++corner) {
    const double x = corner % 2 ? canvas.width() - 1.0 : 1.0;
    const double y = corner / 2 ? canvas.height() - 1.0 : 1.0;
    const double dx = corner % 2 ? -12 : 12, dy = corner / 2 ? -12 : 12;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + dx, y);
    cairo_line_to(cr, x, y + dy);
    cairo_close_path(cr);
    setColour(cr, accentDark);
    cairo_fill(cr);
  }
  return canvas.save(folder, "hint_change.png");
}

bool writeReasonCell(const std::string& folder) {
  Canvas canvas(art::cell);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
  setColour(cr, gold, 0.38);
  cairo_fill(cr);
  const double dashes[] = {6, 4};
  cairo_set_dash(cr, dashes, 2, 0);
  roundedRect(cr, 4, 4, canvas.width() - 8, canvas.height() - 8, 5);
  strokePath(cr, 2.5, entered);
  return canvas.save(folder, "hint_reason.png");
}

bool writeHouseCell(const std::string& folder) {
  Canvas canvas(art::cell);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
  setColour(cr, cream, 0.30);
  cairo_fill(cr);
  cairo_rectangle(cr, 2, 2, canvas.width() - 4, canvas.height() - 4);
  strokePath(cr, 3, gold, 0.85);
  return canvas.save(folder, "hint_house.png");
}

// Behind a candidate of the proof: a light disc with a dark ring.
bool writeCandidateMark(const std::string& folder, art::Size size, const char* name) {
  Canvas canvas(size);
  cairo_t* cr = canvas.cr();
  cairo_arc(cr, canvas.width() / 2.0, canvas.height() / 2.0, canvas.width() / 2.0 - 1.5, 0, 2 * M_PI);
  setColour(cr, cream, 0.9);
  cairo_fill_preserve(cr);
  strokePath(cr, 1.5, entered);
  return canvas.save(folder, name);
}

// Over a removed candidate: a cross.
bool writeRemovedMark(const std::string& folder, art::Size size, const char* name) {
  Canvas canvas(size);
  cairo_t* cr = canvas.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A light edge under the dark cross keeps it clear over any tile.
  const double widths[2] = {4, 2};
  const art::Colour colours[2] = {cream, conflict};
  for (int pass = 0; pass < 2; ++pass) {
    const double in = 3, w = canvas.width(), h = canvas.height();
    cairo_move_to(cr, in, in);
    cairo_line_to(cr, w - in, h - in);
    cairo_move_to(cr, w - in, in);
    cairo_line_to(cr, in, h - in);
    strokePath(cr, widths[pass], colours[pass]);
  }
  return canvas.save(folder, name);
}

// The card in the left column: a title above the sentence's room and the
// keys that work it below, two lines of them.
bool writeHintCard(const std::string& folder, const char* const (&keys)[2], const char* name) {
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  const art::Rect card = layout::hintCard;
  drawCard(cr, card, 12);
  roundedRect(cr, card.x, card.y, card.w, card.h, 12);
  strokePath(cr, 2, gold);
  const double cx = card.x + card.w / 2.0;
  drawTextLine(cr, {art::Face::SerifBold, 20, gold, 1.0, true}, cx, card.y + 20, art::words::hintTitle,
               Align::Centre);
  setColour(cr, accent);
  cairo_rectangle(cr, cx - 24, card.y + 34, 48, 2);
  cairo_fill(cr);
  const TextStyle closing{art::Face::Sans, 11, mutedCream};
  const double bottom = card.y + card.h;
  drawTextLine(cr, closing, cx, bottom - 30, keys[0], Align::Centre);
  drawTextLine(cr, closing, cx, bottom - 15, keys[1], Align::Centre);
  return canvas.save(folder, name);
}

// The line under the solved banner of a game that files no best time.
bool writeNoTimeLine(const std::string& folder, const char* words, const char* name) {
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  const art::Rect line = layout::hintedLine;
  drawCard(cr, line, 10);
  drawTextLine(cr, {art::Face::Sans, 14, cream}, line.x + line.w / 2.0, line.y + line.h / 2.0,
               words, Align::Centre);
  return canvas.save(folder, name);
}

}  // namespace

bool writeHintPieces(const std::string& folder) {
  return writeChangedCell(folder) && writeReasonCell(folder) && writeHouseCell(folder) &&
         writeCandidateMark(folder, candidateMark, "hint_candidate.png") &&
         writeRemovedMark(folder, candidateMark, "hint_removed.png") &&
         writeCandidateMark(folder, framedMark, "hint_candidate_framed.png") &&
         writeRemovedMark(folder, framedMark, "hint_removed_framed.png") &&
         writeHintCard(folder, art::words::hintClose, "hint_panel.png") &&
         writeHintCard(folder, art::words::hintSteps, "hint_steps_panel.png") &&
         writeNoTimeLine(folder, art::words::hintedGame, "game_over_hinted.png") &&
         writeNoTimeLine(folder, art::words::helpedGame, "game_over_helped.png") &&
         writeNoTimeLine(folder, art::words::ownPuzzle, "game_over_own.png");
}
