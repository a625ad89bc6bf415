// A picture being drawn: a cairo ARGB surface with its context, plus the
// shape and colour helpers every generated picture is built from.
#pragma once

#include "tools/art_style.h"

#include <cairo.h>

#include <string>

class Canvas {
 public:
  Canvas(int width, int height);
  explicit Canvas(art::Size size) : Canvas(size.w, size.h) {}
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Writes the picture as <folder>/<name>; false when the file fails.
  bool save(const std::string& folder, const std::string& name) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void setColour(cairo_t* cr, art::Colour colour, double alpha = 1.0);

// Strokes the current path with a line of the given width and colour.
void strokePath(cairo_t* cr, double lineWidth, art::Colour colour,
                double alpha = 1.0);

// Covers the whole picture with translucent dark umber (dialog scrims).
void paintScrim(cairo_t* cr, double alpha);

// Adds a rounded rectangle to the current path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h,
                 double radius);

// Sets a top-to-bottom linear gradient between two colours as the source.
void setVerticalGradient(cairo_t* cr, double top, double bottom,
                         art::Colour from, art::Colour to, double alpha = 1.0);

// Mixes two colours: 0 gives a, 1 gives b.
art::Colour mix(art::Colour a, art::Colour b, double t);
art::Colour scaled(art::Colour c, double factor);

// A soft shadow under a rounded rectangle, spread by blur pixels.
void softShadow(cairo_t* cr, double x, double y, double w, double h,
                double radius, double blur, double alpha);

// The card that menus and dialogs sit on.
void drawCard(cairo_t* cr, const art::Rect& rect, double radius);

// Check boxes: the empty box painted into screens, the ticked box and the
// hover box drawn over it (both cover the empty box exactly).
void drawEmptyCheckBox(cairo_t* cr, double x, double y);
void drawTickedCheckBox(cairo_t* cr, double x, double y);
void drawHoverCheckBox(cairo_t* cr, double x, double y);

// The screen ground: umber gradient with a soft vignette.
void drawScreenGround(cairo_t* cr);
