// Image buttons: the normal, pressed and highlighted pictures of one button
// (and the greyed picture of a button that is unavailable), all one size.
#pragma once

#include "tools/art_style.h"

#include <string>

enum class ButtonIcon { None, Play, Pause, Undo, Redo, Reset, Exit, Help, Settings, Statistics, Calendar, Pencil };
enum class ButtonTone { Neutral, Primary };

struct ButtonDesign {
  const char* stem;   // files <stem>_button.png, <stem>_down.png, ...
  art::Size size;
  const char* label;
  ButtonIcon icon;
  ButtonTone tone;
  bool withVoid;      // also <stem>_void.png
};

// Writes the pictures of one button into folder; false on a write failure.
bool writeButton(const std::string& folder, const ButtonDesign& design);
