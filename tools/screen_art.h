// The full-screen pictures (800 x 600): splash, main menu, play screen
// background and overlay, the loading picture and the solved banner.
#pragma once

#include <string>

// mainLineHeight is the line height of "font_main.fnt", which the menu's
// best-time rows are spaced by.
bool writeScreens(const std::string& folder, int mainLineHeight);
