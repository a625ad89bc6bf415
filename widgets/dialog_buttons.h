// The buttons of the game's dialogs, drawn from image triples that share a
// stem, and the yes/no question most dialogs ask with them.
#pragma once

#include "base/kt_types.h"
#include "widgets/kt_button.h"

#include <cstdint>

// The card every question is drawn on.
extern const char* const dialogBackgroundFile;

// A silent button at the position, from "<stem>_button.png",
// "<stem>_down.png" and "<stem>_highlight.png".
KtButton dialogButton(KtPoint position, const char* stem);

// Asks the question of the text picture over the dialog card, with yes at
// (259, 364) and no at (419, 364): 1 for yes (or Enter), 2 for no (or
// Escape), 0 when the dialog's loop was ended from outside.
int32_t askYesNo(const char* textFile);
