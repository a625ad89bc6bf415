// Rasterises a DejaVu face with FreeType into one of the game's bitmap
// fonts: printable ASCII (and, for a Latin-1 style, the printable Latin-1
// letters) in a single coloured strip, coverage in alpha.
#pragma once

#include "tools/art_style.h"
#include "tools/fnt_file.h"

#include <string>

// Builds the font of a style from the face file at facePath; false when
// FreeType cannot load the face.
bool rasteriseFont(const art::BitmapFontStyle& style,
                   const std::string& facePath, FntFont& font);
