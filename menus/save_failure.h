// Saving the profile with the dialog that tells its first failure, and the
// lines of that dialog: where (the file, broken over two lines after a '/'
// when it is too wide) and why (broken between words on the lines left,
// three in all), each fitted into the room the dialog has, in Latin-1 for
// the font.
#pragma once

#include "base/kt_string.h"
#include "media/kt_font.h"
#include "platform/settings_store.h"
#include "profile/player_profile.h"

#include <cstdint>
#include <vector>

// The room of a line, in pixels, inside the dialog card.
constexpr int32_t saveFailureLineRoom = 488;

std::vector<KtString> saveFailureLines(const KtFont& font, const StoreFailure& failure,
                                       int32_t room = saveFailureLineRoom);

// A one-button dialog of the text picture with the lines of where and why
// below it, in the font: a failed save, a kept game not continued.
void tellFailure(const KtFont& font, const char* picture, const StoreFailure& failure);

// Saves the profile; the first failed save of a run (failureTold still
// false) is told by a dialog that says where and why (each is said on the
// standard error stream as well).
void saveProfileTelling(PlayerProfile& profile, const KtFont& font, bool& failureTold);
