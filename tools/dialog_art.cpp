// Drawing of the dialog pictures. Text pictures are drawn over the dialog's
// buttons and text box, so they stay transparent wherever those sit.
#include "tools/dialog_art.h"

#include "tools/art_style.h"
#include "tools/canvas.h"
#include "tools/canvas_text.h"
#include "puzzle/levels.h"

#include <cstdio>
#include <string>

namespace {

using namespace art::palette;
using art::Face;

// Draws the pictures of the dialogs, each on a Canvas the size of the screen, so that the layers
// of one dialog line up when laid over each other. Backgrounds hold the scrim and card, text
// pictures hold only words, boxes and frames, and a help page holds both layers in one. Every
// writer returns whether its picture was saved, and writeDialogs stops at the first false, leaving
// the pictures already written.
constexpr double centreX = art::screen.w / 2.0;

// The title at 26 pixels, or as much smaller as it needs to fit the card.
void drawDialogTitle(cairo_t* cr, const std::string& title, double y) {
  TextStyle style{Face::SerifBold, 26, gold, 1.0, true};
  // Tries 26, 25, 24 and so on until the title leaves 28 pixels free on each side of the small
  // dialog's card, which is the limit for the settings and help titles too. At 18 the loop ends
  // without measuring, so 18 is used however long the title is.
  while (style.size > 18 && textWidth(cr, style, title) > layout::dialogCard.w - 56)
    style.size -= 1;
  drawTextLine(cr, style, centreX, y, title, Align::Centre);
  setColour(cr, accent, 0.9);
  roundedRect(cr, centreX - 36, y + 22, 72, 3, 1.5);
  cairo_fill(cr);
}

bool writeBackground(const std::string& folder, const art::Rect& card,
                     const char* name) {
  Canvas canvas(art::screen);
  // The scrim covers the whole picture, so it has to go down before the card or it would darken
  // the card too.
  paintScrim(canvas.cr(), 0.6);
  drawCard(canvas.cr(), card, 16);
  return canvas.save(folder, name);
}

// One labelled check box of the settings, its label right of the box.
void drawOptionRow(cairo_t* cr, art::Point row, const char* label) {
  const TextStyle option{Face::Sans, 15, cream};
  drawEmptyCheckBox(cr, row.x, row.y);
  drawTextLine(cr, option, row.x + art::checkBox.w + 10,
               row.y + art::checkBox.h / 2.0, label, Align::Left);
}

bool writeTextPicture(const std::string& folder, const art::DialogText& text) {
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  const double top = layout::dialogCard.y;
  drawDialogTitle(cr, text.title, top + 42);
  const TextStyle body{Face::Sans, 14, cream};
  // The first null ends the list, so a line after a gap would not be drawn. The three possible
  // centre lines are top + 98, + 122 and + 146.
  for (int i = 0; i < 3 && text.lines[i] != nullptr; ++i) {
    drawTextLine(cr, body, centreX, top + 98 + 24 * i, text.lines[i],
                 Align::Centre);
  }
  if (text.framesTextbox) {
    // A frame just outside the text box.
    const art::Rect box = layout::nameTextbox;
    // A stroke lies half on each side of its path. With the path 2 pixels out and a width of 2,
    // the frame covers 1 to 3 pixels outside the box and leaves the box itself clear.
    roundedRect(cr, box.x - 2, box.y - 2, box.w + 4, box.h + 4, 3);
    strokePath(cr, 2, accentLight);
  }
  return canvas.save(folder, text.fileName);
}

// "Continue your Random (Hard) game?", for every kind and difficulty.
bool writeContinueQuestion(const std::string& folder, int kind, int difficulty) {
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  const double top = layout::dialogCard.y;
  drawDialogTitle(cr, std::string("Continue your ") + art::kindNames[kind] + " (" +
                          levels[difficulty].name + ") game?",
                  top + 42);
  const TextStyle body{Face::Sans, 15, cream};
  drawTextLine(cr, body, centreX, top + 98, art::continueLines[0], Align::Centre);
  drawTextLine(cr, {Face::Sans, 13, mutedCream}, centreX, top + 158,
               art::continueLines[1], Align::Centre);
  // The title takes the level's name, the file its word. kind indexes both kindNames and
  // continueStems, so the two tables must keep the same order.
  return canvas.save(folder, std::string("dialog_continue_") + art::continueStems[kind] +
                                 "_" + levels[difficulty].word + ".png");
}

bool writeSettings(const std::string& folder) {
  using namespace art::words;
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  drawDialogTitle(cr, settingsTitle, layout::settingsCard.y + 34);
  const TextStyle heading{Face::SansBold, 13, mutedCream};
  const double playHeadingY = layout::settingsPlayRows[0].y - 16;
  drawTextLine(cr, heading, layout::settingsPlayRows[0].x, playHeadingY, play,
               Align::Left);
  const char* playLabels[4] = {highlightDigit, tidyMarks, typeToPlace, showHouses};
  for (int i = 0; i < 4; ++i) drawOptionRow(cr, layout::settingsPlayRows[i], playLabels[i]);
  drawTextLine(cr, heading, layout::settingsCheckLabel.x,
               layout::settingsCheckLabel.y + art::checkBox.h / 2.0, checkDigits, Align::Left);
  for (int i = 0; i < 3; ++i) drawOptionRow(cr, layout::settingsCheckRows[i], checkChoices[i]);
  const double headingY = layout::settingsRows[0].y - 16;
  drawTextLine(cr, heading, layout::settingsRows[0].x, headingY, display,
               Align::Left);
  drawTextLine(cr, heading, layout::settingsRows[2].x, headingY, sound,
               Align::Left);
  drawTextLine(cr, heading, layout::clearButton.x, headingY, clearHeading, Align::Left);
  // Rows 0 and 1 stand under the display heading, rows 2 and 3 under the sound heading, so this
  // order must follow that of settingsRows.
  const char* labels[4] = {fullScreen, window, soundOn, soundOff};
  for (int i = 0; i < 4; ++i) drawOptionRow(cr, layout::settingsRows[i], labels[i]);
  return canvas.save(folder, "dialog_settings.png");
}

// Where a help page's text may go: its columns, above its buttons with a
// margin. A line outside is a fault of the words, told with the line.
struct HelpArea {
  double columnWidth;
  double bottom;
};

bool lineFits(cairo_t* cr, const TextStyle& style, const HelpArea& area,
              double y, const std::string& line, const char* fileName) {
  // y is the middle of the capitals, so their lower edge lies 0.36 of the size below it: 4.68
  // pixels for 13 pixel text. Tails of letters such as g reach lower and are not measured.
  const double halfCapital = style.size * 0.36;
  if (textWidth(cr, style, line) <= area.columnWidth && y + halfCapital <= area.bottom)
    return true;
  std::fprintf(stderr, "%s: the line \"%s\" runs %s\n", fileName, line.c_str(),
               y + halfCapital > area.bottom ? "into the buttons" : "out of its column");
  return false;
}

// One page of the help: its title and its sections down two columns with
// a rule between them; false when a line does not fit.
bool writeHelpPage(const std::string& folder, const art::HelpPage& page) {
  Canvas canvas(art::screen);
  cairo_t* cr = canvas.cr();
  paintScrim(cr, 0.7);
  const art::Rect card = layout::helpCard;
  drawCard(cr, card, 18);
  drawDialogTitle(cr, page.title, card.y + 40);

  // A page of many short sections sets them closer.
  const TextStyle heading{Face::SansBold, page.compact ? 15.0 : 17.0, accentLight};
  const TextStyle body{Face::Sans, 13, cream};
  const double headingStep = page.compact ? 24 : 32;
  const double paragraphGap = page.compact ? 5 : 9;
  // Three gaps of 34 pixels: left of, between and right of the columns. A card 802 wide would give
  // columns of 350, starting 34 and 418 pixels from its left edge.
  const HelpArea area{(card.w - 3 * 34) / 2.0, layout::helpDoneButton.y - 14.0};
  const double lineStep = 17;
  double columnY[2] = {card.y + 100.0, card.y + 100.0};
  bool fits = true;
  for (int s = 0; s < page.sectionCount; ++s) {
    const art::HelpSection& section = page.sections[s];
    const double x = card.x + 34 + section.column * (area.columnWidth + 34);
    // A reference, so each column keeps its own running position and sections of the two columns
    // may alternate in the table.
    double& y = columnY[section.column];
    // lineFits stands before the && so that it runs even after an earlier misfit, and one run
    // reports every bad line of the page.
    fits = lineFits(cr, heading, area, y, section.heading, page.fileName) && fits;
    drawTextLine(cr, heading, x, y, section.heading, Align::Left);
    y += headingStep;
    for (int p = 0; p < 7 && section.paragraphs[p] != nullptr; ++p) {
      for (const std::string& line :
           wrapText(cr, body, section.paragraphs[p], area.columnWidth)) {
        fits = lineFits(cr, body, area, y, line, page.fileName) && fits;
        drawTextLine(cr, body, x, y, line, Align::Left);
        y += lineStep;
      }
      y += paragraphGap;
    }
    // Together with the gap after the last paragraph this adds three gaps between sections: 27
    // pixels, or 15 on a compact page.
    y += 2 * paragraphGap;
  }
  setColour(cr, umberLight, 0.5);
  cairo_rectangle(cr, centreX, card.y + 92, 1, 380);
  cairo_fill(cr);
  // A page with a misfit is not written, and its false stops writeDialogs before the later
  // pictures.
  return fits && canvas.save(folder, page.fileName);
}

}  // namespace

bool writeDialogs(const std::string& folder) {
  if (!writeBackground(folder, layout::dialogCard, "dialog_background.png") ||
      !writeBackground(folder, layout::settingsCard,
                       "dialog_settings_background.png") ||
      !writeSettings(folder))
    return false;
  for (const art::HelpPage& page : art::helpPages)
    if (!writeHelpPage(folder, page)) return false;
  for (const art::DialogText& text : art::dialogTexts) {
    if (!writeTextPicture(folder, text)) return false;
  }
  for (int kind = 0; kind < 3; ++kind)
    for (int difficulty = 0; difficulty < difficultyCount; ++difficulty)
      if (!writeContinueQuestion(folder, kind, difficulty)) return false;
  return true;
}
