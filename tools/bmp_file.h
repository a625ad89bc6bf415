// Writes a cairo image surface as a 32-bit BMP with an alpha channel (the
// window icon, which the platform layer loads without an image library).
#pragma once

#include <cairo.h>

#include <string>

bool writeBmp(cairo_surface_t* surface, const std::string& path);
