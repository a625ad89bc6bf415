// Fitting a line of text into the room it has where it is drawn: cut with
// an ellipsis when it is too wide, so that a long name never runs over what
// is drawn next to it. The text itself is never changed.
#pragma once

#include "base/kt_string.h"
#include "media/kt_font.h"

#include <cstdint>

// The text when the font draws it within room pixels (textWidth); else its
// longest beginning that fits with "..." after it; else "..." alone, or
// nothing when not even that fits.
KtString fittedText(const KtFont& font, const KtString& text, int32_t room);
