// Drawing a screen button by where the pointer is and whether it presses.
#include "widgets/screen_kit.h"

void ScreenKit::drawButton(const KtSprite images[3], const KtRect& rect) const
{
    int image = 0;
    if (mouseHeld && rect.contains(pressPos) && rect.contains(mousePos))
        image = 1;
    else if (rect.contains(mousePos))
        image = 2;
    images[image].drawAt(rect.x, rect.y);
}
