// The game's icon at every size, from one drawing.
#include "tools/app_icon.h"

#include "tools/art_style.h"
#include "tools/canvas.h"
#include "tools/canvas_text.h"
#include "tools/png_file.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace art::palette;

// Where the box of cells sits: margin from the tile's edge, the side of a
// cell and the width of the ink frame, all whole pixels.
struct IconGrid {
  int margin;
  int cell;
  int frame;
};

// A cell about 27% of the tile, chosen so that the margins left and right
// come out equal in whole pixels (the box never straddles a pixel).
IconGrid gridFor(int size) {
  const int minimumMargin = 2;
  const int wantedMargin = std::max(minimumMargin, static_cast<int>(std::lround(size * 0.09)));
  int cell = (size - 2 * wantedMargin) / 3;
  if ((size - 3 * cell) % 2 != 0)
    cell += 3 * (cell + 1) <= size - 2 * minimumMargin ? 1 : -1;
  const int frame = std::max(1, static_cast<int>(std::lround(size / 32.0)));
  return {(size - 3 * cell) / 2, cell, frame};
}

void drawTile(cairo_t* cr, int size) {
  roundedRect(cr, 0, 0, size, size, size * 5.0 / 32);
  if (size >= 64)
    setVerticalGradient(cr, 0, size, mix(umberLight, cream, 0.12), scaled(umberLight, 0.86));
  else
    setColour(cr, umberLight);
  cairo_fill(cr);
}

void drawCells(cairo_t* cr, const IconGrid& g) {
  const int box = 3 * g.cell;
  setColour(cr, ink);
  cairo_rectangle(cr, g.margin - g.frame, g.margin - g.frame, box + 2 * g.frame, box + 2 * g.frame);
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    setColour(cr, zones[i]);
    cairo_rectangle(cr, g.margin + (i % 3) * g.cell, g.margin + (i / 3) * g.cell, g.cell, g.cell);
    cairo_fill(cr);
  }
}

// The 7 of the smallest sizes, one row of pixels per string, for cells of
// four and six pixels.
const char* const smallSeven4[] = {"####", "...#", "..#.", "..#."};
const char* const smallSeven6[] = {"......", ".####.", "....#.", "...#..", "...#..", "......"};

void drawPixelSeven(cairo_t* cr, const IconGrid& g) {
  const char* const* rows = g.cell == 4 ? smallSeven4 : smallSeven6;
  const int origin = g.margin + g.cell;
  setColour(cr, entered);
  for (int y = 0; y < g.cell; ++y)
    for (int x = 0; x < g.cell; ++x)
      if (rows[y][x] == '#')
        cairo_rectangle(cr, origin + x, origin + y, 1, 1);
  cairo_fill(cr);
}

void drawSeven(cairo_t* cr, int size, const IconGrid& g) {
  if (g.cell == 4 || g.cell == 6) {
    drawPixelSeven(cr, g);
    return;
  }
  drawTextLine(cr, {art::Face::SansBold, g.cell * 1.27, entered}, size / 2.0, size / 2.0, "7",
               Align::Centre);
}

}  // namespace

void drawAppIcon(cairo_t* cr, int size) {
  const IconGrid grid = gridFor(size);
  drawTile(cr, size);
  drawCells(cr, grid);
  drawSeven(cr, size, grid);
}

bool writeAppIconPng(int size, const std::string& path) {
  Canvas canvas(size, size);
  drawAppIcon(canvas.cr(), size);
  return writePng(canvas.surface(), path);
}

// The scalable picture is the 128-pixel drawing; its text becomes paths, so
// it needs no font where it is shown.
bool writeAppIconSvg(const std::string& path) {
  const int size = 128;
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), size, size);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  drawAppIcon(cr, size);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}
