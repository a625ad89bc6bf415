// The lines of the dialog that tells a failed save of the profile: where
// (the file, broken over two lines after a '/' when it is too wide) and why
// (broken between words on the lines left, three in all), each fitted into
// the room the dialog has, in Latin-1 for the font.
#pragma once

#include "base/kt_string.h"
#include "media/kt_font.h"
#include "platform/settings_store.h"

#include <cstdint>
#include <vector>

// The room of a line, in pixels, inside the dialog card.
constexpr int32_t saveFailureLineRoom = 488;

std::vector<KtString> saveFailureLines(const KtFont& font, const StoreFailure& failure,
                                       int32_t room = saveFailureLineRoom);
