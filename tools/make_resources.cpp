// make_resources: writes every picture, font and sound of the game into the
// folder given on the command line. The build runs it to fill Resources.
//   make_resources <folder> [--verbose]
#include "tools/art_style.h"
#include "tools/bitmap_font.h"
#include "tools/board_art.h"
#include "tools/button_art.h"
#include "tools/canvas_text.h"
#include "tools/dialog_art.h"
#include "tools/fnt_file.h"
#include "tools/hint_art.h"
#include "tools/screen_art.h"
#include "tools/sound_synth.h"
#include "tools/tab_art.h"
#include "tools/wav_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Each row is handed whole to writeButton by main, which walks the table in order and names the
// stem when a button cannot be written. The stem is what tells rows apart, so it has to be unique:
// play and entry_play share art::label::play but differ in stem and size.
const ButtonDesign kButtons[] = {
    {"play", art::dialogButton, art::label::play, ButtonIcon::Play,
     ButtonTone::Primary, false},
    {"help", art::menuButton, art::label::help, ButtonIcon::Help,
     ButtonTone::Neutral, false},
    {"settings", art::menuButton, art::label::settings, ButtonIcon::Settings,
     ButtonTone::Neutral, false},
    {"statistics", art::menuButton, art::label::statistics,
     ButtonIcon::Statistics, ButtonTone::Neutral, false},
    {"exit_menu", art::menuButton, art::label::exitMenu, ButtonIcon::Exit,
     ButtonTone::Neutral, false},
    {"exit_game", art::sideButton, art::label::exitGame, ButtonIcon::Exit,
     ButtonTone::Neutral, false},
    {"pause", art::sideButton, art::label::pause, ButtonIcon::Pause,
     ButtonTone::Neutral, false},
    {"undo", art::halfSideButton, art::label::undo, ButtonIcon::Undo,
     ButtonTone::Neutral, true},
    {"redo", art::halfSideButton, art::label::redo, ButtonIcon::Redo,
     ButtonTone::Neutral, true},
    {"reset", art::sideButton, art::label::reset, ButtonIcon::Reset,
     ButtonTone::Neutral, false},
    {"yes", art::dialogButton, art::label::yes, ButtonIcon::None,
     ButtonTone::Neutral, false},
    {"no", art::dialogButton, art::label::no, ButtonIcon::None,
     ButtonTone::Neutral, false},
    {"main", art::dialogButton, art::label::mainMenu, ButtonIcon::None,
     ButtonTone::Neutral, false},
    {"done", art::dialogButton, art::label::done, ButtonIcon::None,
     ButtonTone::Primary, false},
    {"clear", art::dialogButton, art::label::clearBestTimes, ButtonIcon::None,
     ButtonTone::Neutral, false},
    {"clear_statistics", art::dialogButton, art::label::clearStatistics,
     ButtonIcon::None, ButtonTone::Neutral, false},
    {"statistics_all", art::dialogButton, art::label::allGames, ButtonIcon::None,
     ButtonTone::Neutral, false},
    {"statistics_level", art::dialogButton, art::label::thisLevel, ButtonIcon::None,
     ButtonTone::Neutral, false},
    {"entry_check", art::sideButton, art::label::check, ButtonIcon::None,
     ButtonTone::Neutral, false},
    {"entry_play", art::sideButton, art::label::play, ButtonIcon::Play,
     ButtonTone::Primary, true},
    {"entry_clear", art::sideButton, art::label::clearBoard, ButtonIcon::Reset,
     ButtonTone::Neutral, false},
    {"entry_back", art::sideButton, art::label::back, ButtonIcon::Exit,
     ButtonTone::Neutral, false},
    {"continue", art::dialogButton, art::label::continueGame, ButtonIcon::Play,
     ButtonTone::Primary, false},
    {"not_now", art::dialogButton, art::label::notNow, ButtonIcon::None,
     ButtonTone::Neutral, false},
    {"daily", art::dialogButton, art::label::daily, ButtonIcon::Calendar,
     ButtonTone::Neutral, false},
    {"type_in", art::dialogButton, art::label::typeIn, ButtonIcon::Pencil,
     ButtonTone::Neutral, false},
    {"help_keys", art::dialogButton, art::label::keys, ButtonIcon::None,
     ButtonTone::Neutral, false},
    {"help_rules", art::dialogButton, art::label::rules, ButtonIcon::None,
     ButtonTone::Neutral, false},
    {"code_go", art::codeButton, art::label::playCode, ButtonIcon::Play,
     ButtonTone::Neutral, false},
};

// Returns false in every case so that a bool function can report and leave in one statement. main
// returns int, where false would turn into 0 and read as success, so there the comma operator
// drops the result and yields 1 instead.
bool fail(const std::string& what) {
  std::fprintf(stderr, "make_resources: %s\n", what.c_str());
  return false;
}

// Writes the fonts; mainLineHeight receives the main font's line height.
bool writeFonts(const std::string& folder, bool verbose, int& mainLineHeight) {
  // Each style gets a fresh FntFont, so nothing carries over from one font to the next. The first
  // failure ends the loop, and styles after it are not tried.
  for (const art::BitmapFontStyle& style : art::bitmapFonts) {
    FntFont font;
    if (!rasteriseFont(style, facePath(style.face), font))
      return fail(std::string("cannot rasterise ") + style.fileName);
    if (!writeFnt(font, folder + "/" + style.fileName))
      return fail(std::string("cannot write ") + style.fileName);
    // Compares the text of the name, not the pointer. Without a style of this name mainLineHeight
    // keeps the caller's value, so renaming the file in the style list means changing it here too.
    // Glyph height 18 with spacing 2 would give a line height of 20.
    if (std::strcmp(style.fileName, "font_main.fnt") == 0)
      mainLineHeight = font.glyphHeight + font.spacing;
    if (verbose) {
      // glyphEnds holds where each glyph ends in the strip, so a width is the difference of two
      // neighbouring ends. With ends 9 and 20 the second glyph is 11 wide; the glyph at index 0
      // has no neighbour before it and starts at 0.
      const int zero = font.glyphOf['0'];
      const int digitWidth = font.glyphEnds[zero] - (zero > 0 ? font.glyphEnds[zero - 1] : 0);
      std::printf("%-24s strip %4d x %2d  spacing %d  space %2d  digit %2d  "
                  "digitAdvance %2d\n",
                  style.fileName, font.imageWidth, font.glyphHeight,
                  font.spacing, font.spaceWidth, digitWidth, font.digitAdvance);
    }
  }
  return true;
}

// The rate given to writeWav is the one synthesise computes its samples at; a different one would
// shift both pitch and length. Only effects listed in kAllSoundEffects get a file.
bool writeSounds(const std::string& folder) {
  for (SoundEffect effect : kAllSoundEffects) {
    const char* name = soundFileName(effect);
    if (!writeWav(synthesise(effect), art::soundRate, folder + "/" + name))
      return fail(std::string("cannot write ") + name);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Wrong usage exits with 2, a failed step with 1, so a build script can tell them apart.
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_resources <folder> [--verbose]\n");
    return 2;
  }
  const std::string folder = argv[1];
  // The flag counts only as the second argument; anything else in that place is ignored without a
  // message.
  const bool verbose = argc > 2 && std::strcmp(argv[2], "--verbose") == 0;
  std::error_code error;
  // The error_code overload reports instead of throwing. The return value is no use as a test,
  // since it is also false when the folder already exists, which is fine here.
  std::filesystem::create_directories(folder, error);
  if (error) return fail("cannot create " + folder), 1;
  // Checked before the first picture, so missing faces end the run with a clear message and not
  // halfway through the drawing.
  if (!textFacesReady())
    return fail(std::string("DejaVu faces missing in ") + fontFolder()), 1;

  int mainLineHeight = 0;
  // Fonts come before the screens because writeScreens spaces the menu's rows by the line height
  // measured here. writeFonts has already printed its reason, so no second message is added.
  if (!writeFonts(folder, verbose, mainLineHeight)) return 1;
  if (!writeScreens(folder, mainLineHeight)) return fail("cannot write screens"), 1;
  if (!writeBoardPieces(folder)) return fail("cannot write board pieces"), 1;
  if (!writeDialogs(folder)) return fail("cannot write dialogs"), 1;
  if (!writeHintPieces(folder)) return fail("cannot write hint pieces"), 1;
  if (!writeKindTabs(folder)) return fail("cannot write the kind tabs"), 1;
  for (const ButtonDesign& button : kButtons) {
    if (!writeButton(folder, button))
      return fail(std::string("cannot write button ") + button.stem), 1;
  }
  // Like writeFonts, writeSounds reports its own failure. Nothing is removed when a step fails:
  // files written earlier in the run stay in the folder.
  if (!writeSounds(folder)) return 1;
  return 0;
}
