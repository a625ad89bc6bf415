// Writes a cairo image surface as a PNG file with straight (not
// premultiplied) alpha, byte for byte the same on every run: no time stamp
// or text chunks, fixed compression settings.
#pragma once

#include <cairo.h>

#include <string>

bool writePng(cairo_surface_t* surface, const std::string& path);
