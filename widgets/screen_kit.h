// What the game's screens share: the pointer (where it is, where a press
// began and whether one is held), the main font, the check box's pictures
// and sound, and the way a three-state button is drawn by the pointer.
#pragma once

#include "base/kt_types.h"
#include "media/kt_font.h"
#include "media/kt_sound.h"
#include "media/kt_sprite.h"

struct ScreenKit {
    // A menu or play-screen button: pressed while a mouse button is held
    // with both the press and the pointer inside, highlighted while only the
    // pointer is inside, otherwise normal.
    void drawButton(const KtSprite images[3], const KtRect& rect) const;

    bool mouseHeld = false;
    KtPoint mousePos;
    KtPoint pressPos;
    KtFont mainFont;
    KtSprite checkSprite, checkHighlightSprite;
    KtSound checkSound;
};
