// The game's icon, drawn once for every size it is shown at: an umber tile
// holding a box of nine zone-tinted cells with a placed 7 in the middle.
// Bitmap sizes snap every edge to whole pixels; the smallest sizes draw the
// digit pixel by pixel so that it stays a 7.
#pragma once

#include <cairo.h>

#include <string>

// The pixel sizes the desktop's icon theme gets a picture of.
constexpr int appIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Draws the icon over (0, 0, size, size) of the context.
void drawAppIcon(cairo_t* cr, int size);

// The icon as a size x size PNG, and as a scalable SVG; false when the
// file could not be written.
bool writeAppIconPng(int size, const std::string& path);
bool writeAppIconSvg(const std::string& path);
