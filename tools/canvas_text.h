// Text in the generated pictures: DejaVu faces through cairo's FreeType
// backend, placed by alignment and centre line, with word wrapping.
#pragma once

#include "tools/art_style.h"

#include <cairo.h>

#include <string>
#include <vector>

// The DejaVu folder the faces are read from.
const char* fontFolder();

// Full path of a face's file.
std::string facePath(art::Face face);

struct TextStyle {
  art::Face face;
  double size;         // pixels per em
  art::Colour colour;
  double alpha = 1.0;
  bool shadow = false;  // a dark shadow below the letters
};

enum class Align { Left, Centre, Right };

// False when a face could not be loaded (the pictures would lack text).
bool textFacesReady();

double textWidth(cairo_t* cr, const TextStyle& style, const std::string& text);

// Distance from one baseline to the next.
double lineAdvance(cairo_t* cr, const TextStyle& style);

// Draws one line so that the middle of its capitals lies on y, and its left
// edge, centre or right edge on x.
void drawTextLine(cairo_t* cr, const TextStyle& style, double x, double y,
                  const std::string& text, Align align);

// Splits text into lines no wider than maxWidth, breaking at spaces.
std::vector<std::string> wrapText(cairo_t* cr, const TextStyle& style,
                                  const std::string& text, double maxWidth);
