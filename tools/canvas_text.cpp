// Font faces and text layout for the generated pictures.
#include "tools/canvas_text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <sstream>

#ifndef UMBERGRID_FONT_DIR
// Loads font faces through FreeType, caches them as cairo faces, and measures, wraps and draws
// text with them. The drawing and measuring calls go through useStyle, which fetches the face from
// the cache and sets font, size and options on the context. textFacesReady loads the faces up
// front, so a missing font can be noticed before pictures are drawn without it. This folder
// applies unless the build defines another.
#define UMBERGRID_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace {

struct FaceCache {
  FT_Library library = nullptr;
  std::map<art::Face, cairo_font_face_t*> faces;
  // Once set, this stays set, even if a later attempt to load succeeds.
  bool failed = false;
};

FaceCache& cache() {
  static FaceCache faces;
  return faces;
}

// Cairo identifies the attached data by this object's address; its content is irrelevant.
const cairo_user_data_key_t ftFaceKey{};

void doneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

cairo_font_face_t* cairoFace(art::Face face) {
  FaceCache& c = cache();
  auto found = c.faces.find(face);
  if (found != c.faces.end()) return found->second;
  // The library starts on first use. Failures are not stored in faces, so a later call tries
  // again.
  if (c.library == nullptr && FT_Init_FreeType(&c.library) != 0) {
    c.failed = true;
    return nullptr;
  }
  FT_Face ftFace = nullptr;
  if (FT_New_Face(c.library, facePath(face).c_str(), 0, &ftFace) != 0) {
    c.failed = true;
    return nullptr;
  }
  cairo_font_face_t* result = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
  // The cairo face reads from the FreeType face for as long as it lives, so the FreeType face is
  // attached to it and released by doneFace only when the cairo face goes.
  cairo_font_face_set_user_data(result, &ftFaceKey, ftFace, doneFace);
  c.faces[face] = result;
  return result;
}

void useStyle(cairo_t* cr, const TextStyle& style) {
  cairo_font_face_t* face = cairoFace(style.face);
  // If loading failed, the context keeps the font it had, so text may still appear, in the wrong
  // face.
  if (face != nullptr) cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, style.size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  // Keeps advances fractional, so measured widths are not rounded to whole pixels.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

const char* fontFolder() { return UMBERGRID_FONT_DIR; }

std::string facePath(art::Face face) {
  return std::string(fontFolder()) + "/" + art::faceFile(face);
}

bool textFacesReady() {
  for (art::Face face :
       {art::Face::Sans, art::Face::SansBold, art::Face::SerifBold}) {
    if (cairoFace(face) == nullptr) return false;
  }
  return !cache().failed;
}

double textWidth(cairo_t* cr, const TextStyle& style, const std::string& text) {
  useStyle(cr, style);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The advance, unlike the inked width, counts leading and trailing spaces.
  return extents.x_advance;
}

double lineAdvance(cairo_t* cr, const TextStyle& style) {
  useStyle(cr, style);
  cairo_font_extents_t extents;
  cairo_font_extents(cr, &extents);
  return extents.height;
}

void drawTextLine(cairo_t* cr, const TextStyle& style, double x, double y,
                  const std::string& text, Align align) {
  const double width = textWidth(cr, style, text);
  cairo_text_extents_t capitals;
  // Relies on textWidth having just set the font on cr. Measuring a fixed capital instead of the
  // text gives the same baseline to lines with and without descenders.
  cairo_text_extents(cr, "H", &capitals);
  double left = x;
  if (align == Align::Centre) left = x - width / 2;
  if (align == Align::Right) left = x - width;
  // y_bearing is negative for letters above the baseline. With y 100 and a bearing of -12 the
  // baseline is 106, and capitals span 94 to 106.
  const double baseline = y - capitals.y_bearing / 2;
  if (style.shadow) {
    cairo_move_to(cr, left + style.size * 0.04, baseline + style.size * 0.07);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55 * style.alpha);
    cairo_show_text(cr, text.c_str());
  }
  cairo_move_to(cr, left, baseline);
  cairo_set_source_rgba(cr, style.colour.r(), style.colour.g(),
                        style.colour.b(), style.alpha);
  cairo_show_text(cr, text.c_str());
  // Showing text leaves a current point after the last letter; clearing it stops a following arc
  // from being joined to it by a line.
  cairo_new_path(cr);
}

std::vector<std::string> wrapText(cairo_t* cr, const TextStyle& style,
                                  const std::string& text, double maxWidth) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    const std::string candidate = line.empty() ? word : line + " " + word;
    // A word that is too wide by itself still gets its own line, unbroken. With words of 40,
    // spaces of 5 and maxWidth 100, two words (85) fit and a third (130) starts a new line. Runs
    // of whitespace, newlines included, count as one space, and blank text gives no lines.
    if (!line.empty() && textWidth(cr, style, candidate) > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
