// Canvas surfaces and the shared shapes of the generated pictures.
#include "tools/canvas.h"

#include "tools/png_file.h"

#include <cmath>

// Owns the cairo surface and context behind a picture, and supplies the colour, path, shadow, card
// and check box drawing that the pictures share. The helpers work on a bare context and pass data
// through its state: one adds a path, another sets the source, and a fill or stroke then uses
// both. Larger pieces such as drawCard chain these steps from back to front. Most settings are
// left changed on the context, so callers set what they need before drawing.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

// Releases the context before the surface it draws on. The constructor needs the opposite order,
// so surface_ must stay declared ahead of cr_ in the class.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

bool Canvas::save(const std::string& folder, const std::string& name) const {
  return writePng(surface_, folder + "/" + name);
}

void setColour(cairo_t* cr, art::Colour colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r(), colour.g(), colour.b(), alpha);
}

// The stroke consumes the path. To fill and outline one shape, fill first with
// cairo_fill_preserve, then call this.
void strokePath(cairo_t* cr, double lineWidth, art::Colour colour,
                double alpha) {
  cairo_set_line_width(cr, lineWidth);
  setColour(cr, colour, alpha);
  cairo_stroke(cr);
}

void paintScrim(cairo_t* cr, double alpha) {
  setColour(cr, art::palette::umberDeep, alpha);
  cairo_paint(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h,
                 double radius) {
  // Limits the radius to half the shorter side so that opposite corners cannot overlap: a 40 by 10
  // box asked for radius 8 gets 5, which makes its ends half circles.
  const double r = std::fmin(radius, std::fmin(w, h) / 2);
  // Without a new sub-path, cairo would draw a line from the current point to the first arc. It
  // also lets several rectangles share one path and one fill.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Coordinates are those of the picture, not of the shape, so top and bottom should match the shape
// to be filled. Outside that span the end colours continue.
void setVerticalGradient(cairo_t* cr, double top, double bottom,
                         art::Colour from, art::Colour to, double alpha) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(gradient, 0, from.r(), from.g(), from.b(),
                                    alpha);
  cairo_pattern_add_color_stop_rgba(gradient, 1, to.r(), to.g(), to.b(),
                                    alpha);
  cairo_set_source(cr, gradient);
  cairo_pattern_destroy(gradient);
}

art::Colour mix(art::Colour a, art::Colour b, double t) {
  // Interpolates in the 0 to 1 range and rounds to a byte: from 0 to 1 at t = 0.25 gives 63.75,
  // stored as 64. Keep t within 0 to 1, since a result outside 0 to 255 would spill into the
  // neighbouring channels when they are packed.
  auto channel = [t](double x, double y) {
    return static_cast<std::uint32_t>(std::lround((x + (y - x) * t) * 255));
  };
  return {channel(a.r(), b.r()) << 16 | channel(a.g(), b.g()) << 8 |
          channel(a.b(), b.b())};
}

art::Colour scaled(art::Colour c, double factor) {
  // Mixing from black multiplies the channels by factor, so 0 gives black and 1 the colour itself.
  return mix({0x000000}, c, factor);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h,
                double radius, double blur, double alpha) {
  const int steps = static_cast<int>(blur);
  // Stacks translucent rectangles from the widest to the narrowest, so the overlap darkens towards
  // the middle. With blur 12 and alpha 0.45 each layer has 0.0375, and all twelve together reach
  // about 0.37, not 0.45. A blur below 1 gives no steps and draws nothing.
  for (int i = steps; i >= 1; --i) {
    const double spread = i;
    roundedRect(cr, x - spread, y - spread, w + 2 * spread, h + 2 * spread,
                radius + spread);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
    cairo_fill(cr);
  }
}

void drawCard(cairo_t* cr, const art::Rect& rect, double radius) {
  using namespace art::palette;
  // Shifted down by 6 with a spread of 12, the shadow reaches 6 pixels above the card, 12 to each
  // side and 18 below. Leave that much room around rect.
  softShadow(cr, rect.x, rect.y + 6, rect.w, rect.h, radius, 12, 0.45);
  roundedRect(cr, rect.x, rect.y, rect.w, rect.h, radius);
  setVerticalGradient(cr, rect.y, rect.y + rect.h, mix(umber, umberDark, 0.4),
                      umberDark);
  cairo_fill_preserve(cr);
  strokePath(cr, 2, umberLight, 0.9);
  roundedRect(cr, rect.x + 5, rect.y + 5, rect.w - 10, rect.h - 10,
              radius - 4);
  strokePath(cr, 1, cream, 0.08);
}

namespace {

// One box: a rounded body with a gradient and a border, optionally ticked.
struct CheckBoxLook {
  // tick and tickAlpha matter only when ticked is true.
  art::Colour top, bottom, border;
  double borderAlpha;
  bool ticked;
  art::Colour tick;
  double tickAlpha;
};

void drawTick(cairo_t* cr, double x, double y, art::Colour colour,
              double alpha) {
  const art::Size s = art::checkBox;
  cairo_move_to(cr, x + s.w * 0.25, y + s.h * 0.52);
  cairo_line_to(cr, x + s.w * 0.43, y + s.h * 0.70);
  cairo_line_to(cr, x + s.w * 0.76, y + s.h * 0.31);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  strokePath(cr, 3.6, colour, alpha);
}

void drawCheckBox(cairo_t* cr, double x, double y, const CheckBoxLook& look) {
  const art::Size s = art::checkBox;
  // The 1.5 inset plus half of the 2 pixel border leaves the outer edge half a pixel inside the
  // box. All three box looks pass through here, which keeps their outlines identical.
  roundedRect(cr, x + 1.5, y + 1.5, s.w - 3, s.h - 3, 6);
  setVerticalGradient(cr, y, y + s.h, look.top, look.bottom);
  cairo_fill_preserve(cr);
  strokePath(cr, 2, look.border, look.borderAlpha);
  if (!look.ticked) return;
  // A solid tick gets a darker copy one pixel lower for depth. A translucent tick skips it,
  // because the copy would show through.
  if (look.tickAlpha >= 1) drawTick(cr, x, y + 1, look.border, 0.6);
  drawTick(cr, x, y, look.tick, look.tickAlpha);
}

}  // namespace

void drawEmptyCheckBox(cairo_t* cr, double x, double y) {
  using namespace art::palette;
  drawCheckBox(cr, x, y, {umberDeep, umberDark, mutedCream, 0.7, false, cream, 0});
}

void drawTickedCheckBox(cairo_t* cr, double x, double y) {
  using namespace art::palette;
  drawCheckBox(cr, x, y, {accentLight, accent, accentDark, 1.0, true, cream, 1.0});
}

void drawHoverCheckBox(cairo_t* cr, double x, double y) {
  using namespace art::palette;
  drawCheckBox(cr, x, y, {umberDark, umberMid, accent, 1.0, true, accentLight, 0.45});
}

void drawScreenGround(cairo_t* cr) {
  using namespace art::palette;
  const art::Size s = art::screen;
  setVerticalGradient(cr, 0, s.h, mix(umber, umberMid, 0.25), umberDark);
  cairo_paint(cr);
  // The darkening starts at 0.35 of the height from the centre and is full at 0.72 of the width.
  // On an 800 by 600 screen those radii are 210 and 576, so a corner, 500 away, gets about 0.36
  // rather than the full 0.45.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(
      s.w / 2.0, s.h / 2.0, s.h * 0.35, s.w / 2.0, s.h / 2.0, s.w * 0.72);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
}
