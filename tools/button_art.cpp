// Drawing of the button pictures: a rounded body with a shadow, an icon and
// a label, in one of four states.
#include "tools/button_art.h"

#include "tools/canvas.h"
#include "tools/canvas_text.h"

#include <cmath>

namespace {

// Draws each button picture as stacked layers and saves one PNG per state. writeButton goes
// through the states, giving each a fresh canvas. drawButtonState asks lookFor for the colours,
// then paints shadow, body, top light, icon and label in that order, so later layers cover earlier
// ones. drawIcon takes its colour from the context's current source, which has to be set before it
// is called.
enum class State { Normal, Down, Highlight, Void };

// Filled by position in lookFor, so the order of the fields matters: swapping two colours would
// still compile.
struct Look {
  art::Colour top, bottom, border, text;
  double borderWidth;
};

// Void is settled before the tone is looked at, so a void button looks the same in either tone. In
// the switches below, default therefore stands for Normal alone.
Look lookFor(ButtonTone tone, State state) {
  using namespace art::palette;
  if (state == State::Void) {
    return {mix(voidBody, voidText, 0.12), voidBody, mix(voidBody, voidText, 0.35),
            voidText, 1.5};
  }
  if (tone == ButtonTone::Primary) {
    switch (state) {
      case State::Highlight:
        return {mix(accentLight, gold, 0.25), mix(accent, accentLight, 0.25),
                cream, cream, 2};
      // Pressed buttons run from dark at the top to lighter below, the reverse of the normal
      // gradient, which makes the body look pushed in.
      case State::Down:
        return {accentDark, accent, accentDark, mix(cream, accent, 0.15), 2};
      default:
        return {accentLight, accent, accentDark, cream, 1.5};
    }
  }
  switch (state) {
    case State::Highlight:
      return {mix(umberMid, umberLight, 0.65), mix(umberMid, umberLight, 0.2),
              accent, cream, 2};
    case State::Down:
      return {umberDark, umberMid, accent, mix(cream, umberMid, 0.15), 2};
    default:
      return {mix(umberMid, umberLight, 0.3), umberMid, umberLight, cream, 1.5};
  }
}

// Draws into a square of side s whose left edge is x and whose vertical middle is cy; a few
// strokes reach slightly past it. The save and restore pair keeps line settings and the Redo
// mirroring from leaking out, but cairo does not save the path, so each case must end with a fill
// or stroke that clears it.
void drawIcon(cairo_t* cr, ButtonIcon icon, double x, double cy, double s) {
  const double top = cy - s / 2;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.16);
  switch (icon) {
    case ButtonIcon::Play:
      cairo_move_to(cr, x + s * 0.15, top);
      cairo_line_to(cr, x + s * 0.95, cy);
      cairo_line_to(cr, x + s * 0.15, top + s);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case ButtonIcon::Pause:
      roundedRect(cr, x + s * 0.12, top, s * 0.28, s, 1.5);
      roundedRect(cr, x + s * 0.60, top, s * 0.28, s, 1.5);
      cairo_fill(cr);
      break;
    case ButtonIcon::Undo:
      // Cairo's y axis points down, so growing angles run clockwise: the arc goes from the left
      // over the top to just past the bottom, and the arrowhead sits at its left end.
      cairo_arc(cr, x + s * 0.55, cy + s * 0.08, s * 0.38, -M_PI * 0.95,
                M_PI * 0.55);
      cairo_stroke(cr);
      cairo_move_to(cr, x + s * 0.0, cy - s * 0.22);
      cairo_line_to(cr, x + s * 0.34, cy - s * 0.30);
      cairo_line_to(cr, x + s * 0.12, cy + s * 0.10);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case ButtonIcon::Redo:  // the undo arrow turned the other way
      // A point at u lands at 2x + 0.9s - u, so x and x + 0.9s change places and the mirrored
      // arrow stays in the same square. The nested call makes its own save and restore.
      cairo_translate(cr, 2 * x + s * 0.9, 0);
      cairo_scale(cr, -1, 1);
      drawIcon(cr, ButtonIcon::Undo, x, cy, s);
      break;
    case ButtonIcon::Reset:
      cairo_arc(cr, x + s * 0.5, cy, s * 0.40, -M_PI * 0.35, M_PI * 1.45);
      cairo_stroke(cr);
      cairo_move_to(cr, x + s * 0.62, top - s * 0.06);
      cairo_line_to(cr, x + s * 1.0, top + s * 0.08);
      cairo_line_to(cr, x + s * 0.72, top + s * 0.40);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case ButtonIcon::Exit:
      cairo_move_to(cr, x + s * 0.55, top + s * 0.05);
      cairo_line_to(cr, x + s * 0.95, top + s * 0.05);
      cairo_line_to(cr, x + s * 0.95, top + s * 0.95);
      cairo_line_to(cr, x + s * 0.55, top + s * 0.95);
      cairo_stroke(cr);
      cairo_move_to(cr, x + s * 0.05, cy);
      cairo_line_to(cr, x + s * 0.62, cy);
      cairo_stroke(cr);
      cairo_move_to(cr, x + s * 0.05, cy);
      cairo_line_to(cr, x + s * 0.30, cy - s * 0.25);
      cairo_move_to(cr, x + s * 0.05, cy);
      cairo_line_to(cr, x + s * 0.30, cy + s * 0.25);
      cairo_stroke(cr);
      break;
    case ButtonIcon::Help:
      cairo_arc(cr, x + s * 0.5, cy, s * 0.46, 0, 2 * M_PI);
      cairo_stroke(cr);
      cairo_set_line_width(cr, s * 0.14);
      // The stroke above has emptied the path; otherwise cairo_arc would join the circle to the
      // hook with a straight line. The line that follows does rely on this joining, continuing
      // from the hook's end to form the stem.
      cairo_arc(cr, x + s * 0.5, cy - s * 0.12, s * 0.16, -M_PI, M_PI * 0.35);
      cairo_line_to(cr, x + s * 0.5, cy + s * 0.12);
      cairo_stroke(cr);
      cairo_arc(cr, x + s * 0.5, cy + s * 0.27, s * 0.06, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    case ButtonIcon::Settings: {
      const double cx = x + s * 0.5;
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, cx + std::cos(a) * s * 0.30, cy + std::sin(a) * s * 0.30);
        cairo_line_to(cr, cx + std::cos(a) * s * 0.48, cy + std::sin(a) * s * 0.48);
      }
      // Cairo reads the width when it strokes, so setting it after the path is built still applies
      // to all eight teeth. Their inner ends, at 0.30s, disappear under the ring, which covers
      // 0.20s to 0.36s.
      cairo_set_line_width(cr, s * 0.18);
      cairo_stroke(cr);
      cairo_set_line_width(cr, s * 0.16);
      cairo_arc(cr, cx, cy, s * 0.28, 0, 2 * M_PI);
      cairo_stroke(cr);
      break;
    }
    case ButtonIcon::Statistics:  // three bars rising from a base line
      for (int bar = 0; bar < 3; ++bar) {
        // Heights are 0.45s, 0.70s and 0.95s, all measured up from the same foot at top + 0.9s.
        const double height = s * (0.45 + 0.25 * bar);
        roundedRect(cr, x + s * (0.06 + 0.32 * bar), top + s * 0.9 - height, s * 0.24, height, 1);
      }
      cairo_fill(cr);
      cairo_set_line_width(cr, s * 0.1);
      cairo_move_to(cr, x, top + s * 0.97);
      cairo_line_to(cr, x + s, top + s * 0.97);
      cairo_stroke(cr);
      break;
    case ButtonIcon::Calendar:  // a page with two rings and a day marked
      cairo_set_line_width(cr, s * 0.12);
      roundedRect(cr, x + s * 0.04, top + s * 0.12, s * 0.92, s * 0.84, 1.5);
      cairo_stroke(cr);
      cairo_rectangle(cr, x + s * 0.04, top + s * 0.12, s * 0.92, s * 0.22);
      cairo_fill(cr);
      for (double ring : {0.28, 0.72}) {
        cairo_move_to(cr, x + s * ring, top - s * 0.02);
        cairo_line_to(cr, x + s * ring, top + s * 0.2);
      }
      cairo_stroke(cr);
      cairo_rectangle(cr, x + s * 0.56, top + s * 0.56, s * 0.24, s * 0.22);
      cairo_fill(cr);
      break;
    case ButtonIcon::Pencil:  // slanting up to the right, its point at the bottom left
      cairo_set_line_width(cr, s * 0.26);
      // Flat ends stop the shaft exactly at its end points; round ones would add 0.13s and run
      // into the point drawn below.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      cairo_move_to(cr, x + s * 0.30, top + s * 0.70);
      cairo_line_to(cr, x + s * 0.92, top + s * 0.08);
      cairo_stroke(cr);
      cairo_move_to(cr, x + s * 0.04, top + s * 0.96);
      cairo_line_to(cr, x + s * 0.14, top + s * 0.58);
      cairo_line_to(cr, x + s * 0.42, top + s * 0.86);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case ButtonIcon::None:
      break;
  }
  cairo_restore(cr);
}

void drawButtonState(Canvas& canvas, const ButtonDesign& design, State state) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.width(), h = canvas.height();
  // The 5 spare pixels hold the shadow and the pressed shift. With h = 40 the body is 35 high: it
  // spans 1 to 36, or 3 to 38 when pressed, over a shadow from 4 to 39.
  const double bodyH = h - 5;
  const double sink = state == State::Down ? 2 : 0;
  const double r = art::buttonRadius;
  const Look look = lookFor(design.tone, state);

  // Shadow under the body; a pressed body sits on it.
  roundedRect(cr, 1, 4, w - 2, bodyH, r);
  cairo_set_source_rgba(cr, 0, 0, 0, state == State::Void ? 0.25 : 0.45);
  cairo_fill(cr);

  // Everything below is placed from y, so the icon and label sink together with the body.
  const double y = 1 + sink;
  roundedRect(cr, 1, y, w - 2, bodyH, r);
  setVerticalGradient(cr, y, y + bodyH, look.top, look.bottom);
  cairo_fill_preserve(cr);
  strokePath(cr, look.borderWidth, look.border);
  if (state != State::Down) {  // a soft light along the top edge
    // Two pixels further in than the body, with a radius smaller by two, so the corners stay
    // concentric.
    roundedRect(cr, 3, y + 2, w - 6, bodyH / 2, r - 2);
    cairo_pattern_t* gloss =
        cairo_pattern_create_linear(0, y + 2, 0, y + 2 + bodyH / 2);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    // The context holds its own reference to its source, so only ours is dropped here.
    cairo_pattern_destroy(gloss);
  }

  // A narrow button (undo and redo side by side) draws its label and icon
  // smaller, the icon closer to the label.
  const bool narrow = w < 100;
  const TextStyle text{art::Face::SansBold, narrow ? 14.0 : 16.0, look.text, 1.0,
                       state != State::Void};
  const double labelWidth = textWidth(cr, text, design.label);
  const double iconSize = design.icon == ButtonIcon::None ? 0 : narrow ? 11 : 15;
  const double gap = iconSize > 0 ? (narrow ? 4 : 8) : 0;
  // Centres icon, gap and label as one group. With w = 160, a label of 61, an icon of 15 and a gap
  // of 8, left is 38 and the label starts at 61. Nothing shrinks a label that is too wide; left
  // then turns negative and it overruns both sides.
  const double left = (w - labelWidth - iconSize - gap) / 2;
  const double cy = y + bodyH / 2;
  if (iconSize > 0) {
    setColour(cr, look.text, state == State::Void ? 0.8 : 1.0);
    drawIcon(cr, design.icon, std::round(left), cy, iconSize);
  }
  drawTextLine(cr, text, std::round(left + iconSize + gap), cy, design.label,
               Align::Left);
}

}  // namespace

// Stops at the first picture that cannot be saved, leaving those already written in the folder. An
// unwanted void variant is skipped and does not count as a failure.
bool writeButton(const std::string& folder, const ButtonDesign& design) {
  struct Variant { State state; const char* suffix; bool wanted; };
  const Variant variants[] = {
      {State::Normal, "_button.png", true},
      {State::Down, "_down.png", true},
      {State::Highlight, "_highlight.png", true},
      {State::Void, "_void.png", design.withVoid},
  };
  for (const Variant& v : variants) {
    if (!v.wanted) continue;
    Canvas canvas(design.size);
    drawButtonState(canvas, design, v.state);
    if (!canvas.save(folder, std::string(design.stem) + v.suffix)) return false;
  }
  return true;
}
