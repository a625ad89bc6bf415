// Drawing of the kind tabs: a body rounded at the top that stands on the
// menu card, dark when it rests, lighter under the pointer, and burnt orange
// with a gold rim when chosen.
#include "tools/tab_art.h"

#include "tools/art_style.h"
#include "tools/canvas.h"
#include "tools/canvas_text.h"

#include <cmath>

namespace {

using namespace art::palette;

enum class TabLook { Normal, Highlight, Chosen };

struct TabColours {
  art::Colour top, bottom, border, text;
};

TabColours coloursFor(TabLook look) {
  switch (look) {
    case TabLook::Highlight:
      return {mix(umberMid, umberLight, 0.65), mix(umberMid, umberLight, 0.2),
              accent, cream};
    case TabLook::Chosen:
      return {accentLight, accent, gold, cream};
    default:
      return {mix(umber, umberMid, 0.5), umberDark, umberLight, mutedCream};
  }
}

// A rectangle with its two upper corners rounded.
void tabPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + r);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_line_to(cr, x + w - r, y);
  cairo_arc(cr, x + w - r, y + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
}

bool writeTab(const std::string& folder, int kind, TabLook look,
              const char* suffix) {
  Canvas canvas(art::kindTab);
  cairo_t* cr = canvas.cr();
  const double w = canvas.width(), h = canvas.height();
  const TabColours colours = coloursFor(look);
  tabPath(cr, 1, 2, w - 2, h - 2, 9);
  setVerticalGradient(cr, 2, h, colours.top, colours.bottom);
  cairo_fill_preserve(cr);
  strokePath(cr, look == TabLook::Chosen ? 2 : 1.5, colours.border);
  const art::Face face =
      look == TabLook::Chosen ? art::Face::SansBold : art::Face::Sans;
  drawTextLine(cr, {face, 15, colours.text, 1.0, look != TabLook::Normal},
               w / 2, 2 + (h - 2) / 2, art::kindNames[kind], Align::Centre);
  return canvas.save(folder, std::string(art::kindTabStems[kind]) + suffix);
}

}  // namespace

bool writeKindTabs(const std::string& folder) {
  for (int kind = 0; kind < 3; ++kind) {
    if (!writeTab(folder, kind, TabLook::Normal, ".png") ||
        !writeTab(folder, kind, TabLook::Highlight, "_highlight.png") ||
        !writeTab(folder, kind, TabLook::Chosen, "_chosen.png"))
      return false;
  }
  return true;
}
