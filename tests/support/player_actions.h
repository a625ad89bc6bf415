// What a player does and sees, for the whole-game tests: clicks and keys by
// their Windows key codes, queued as the window queues them, solving the
// board by clicks, the
// time the play screen's clock shows, the dialog that is open, and saving
// the frame as a screenshot.
#pragma once

#include "app/sudoku.h"
#include "base/kt_types.h"
#include "media/png_decoder.h"

#include <cstdint>
#include <vector>

class KtDialogCore;

namespace harness {

// Windows virtual-key codes of the keys the tests press.
enum : int {
    vkBackspace = 0x08,
    vkEnter = 0x0D,
    vkEscape = 0x1B,
    vkSpace = 0x20,
    vkDigit0 = 0x30,
    vkZ = 0x5A,
};

KtPoint centreOf(const KtRect& rect);
void clickAt(KtPoint point, int button = 1);
// The two halves of a click, for presses and releases in different places.
void pressAt(KtPoint point, int button = 1);
void releaseAt(KtPoint point, int button = 1);
// Chooses the number by its key, then clicks the cell with it.
void placeByClick(const Sudoku& game, int x, int y, int number, int button = 1);
// Every cell that does not hold its solution digit gets it by a key and a
// click, the cell (lastX, lastY) last; that click solves the board.
void solveByClicks(const Sudoku& game, int lastX = -1, int lastY = -1);

// The seconds the play screen's clock shows, before it drops fractions.
float clockSeconds(const Sudoku& game);

// The topmost dialog on the layer stack, or null; and the two as conditions
// of a scripted run.
KtDialogCore* openDialog();
bool dialogOpen(Sudoku&);
bool dialogClosed(Sudoku&);

// A picture of the build's Resources folder, decoded; its pixel at (x, y)
// as an alpha value and an 0xRRGGBB colour, as frame pixels are compared.
DecodedImage resourcePicture(const char* fileName);
int pictureAlpha(const DecodedImage& picture, int x, int y);
uint32_t pictureColour(const DecodedImage& picture, int x, int y);

// The profile record as stored (empty when nothing is stored yet), and as
// held in memory.
std::vector<unsigned char> storedProfileBytes();
std::vector<unsigned char> profileBytes(const PlayerProfile& profile);

// Saves the frame being drawn as <name>.png into the folder that
// UMBERGRID_SCREENS names (relative to where the test started); nothing when
// it is not set.
void saveScreenshot(const char* name);

} // namespace harness
