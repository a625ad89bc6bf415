// The push button: press, release and move rules, the pause before a
// click's command, and the choice of image.
#include "widgets/kt_button.h"

#include "display/display.h"
#include "base/utilities.h"

namespace {

// Counts every button of the run: the first gets id 1, no id comes twice.
int32_t buttonCounter = 0;

// A null name leaves the sprite empty; draw() tests for that before choosing the pressed or
// highlighted image.
void loadIfNamed(KtSprite& sprite, const KtString& fileName)
{
    if (fileName.text())
        sprite.load(fileName);
}

void loadIfNamed(KtSound& sound, const KtString& fileName)
{
    if (fileName.text())
        sound.load(fileName);
}

} // namespace

int32_t lastButtonId()
{
    return buttonCounter;
}

KtButton::KtButton(KtPoint position, const KtString& normalFile, const KtString& downFile,
                   const KtString& highlightFile, const KtString& pressSoundFile, const KtString& clickSoundFile)
    : id(++buttonCounter)
{
    loadIfNamed(normal, normalFile);
    loadIfNamed(down, downFile);
    loadIfNamed(highlight, highlightFile);
    loadIfNamed(pressSound, pressSoundFile);
    loadIfNamed(clickSound, clickSoundFile);
    core.reset(new KtButtonCore(*this));
    // The size comes from the normal image, so this has to follow its loading.
    rect = normal.rect().offset(position);
}

KtButton::~KtButton()
{
    // The layer holds a reference to this button and reads its rectangle and sounds, so it must go
    // while they still exist.
    core.reset();
}

void KtButton::draw() const
{
    const bool pointerInside = rect.contains(core->pointer);
    const KtSprite* image = &normal;
    // A press dragged off the button shows the normal image. The highlight is not considered while
    // the press lasts.
    if (core->pressed) {
        if (!down.isEmpty() && pointerInside)
            image = &down;
    } else if (!highlight.isEmpty() && pointerInside) {
        image = &highlight;
    }
    image->drawStretched(rect);
}

void KtButton::bringToTop()
{
    core->moveLayer(0);
}

KtButtonCore::KtButtonCore(KtButton& button) : owner(button) {}

bool KtButtonCore::inside() const
{
    return owner.rect.contains(pointer);
}

void KtButtonCore::onCommand(int id)
{
    forwardCommand(id);
}

bool KtButtonCore::onCloseQuery()
{
    return true;
}

void KtButtonCore::onChar(int ch)
{
    forwardChar(ch);
}

void KtButtonCore::onKeyDown(int code)
{
    forwardKeyDown(code);
}

void KtButtonCore::onKeyUp(int code)
{
    forwardKeyUp(code);
}

void KtButtonCore::onMouseDoubleClick(int x, int y, int button)
{
    // The second press of a quick pair arrives as a double click; treating it as a plain press
    // lets fast clicking count every time.
    if (owner.rect.contains(x, y))
        onMouseDown(x, y, button);
    else
        forwardMouseDoubleClick(x, y, button);
}

void KtButtonCore::onMouseDown(int x, int y, int button)
{
    // Stored first, because inside() and draw() both work from this position and not from the
    // event's arguments.
    pointer.set(x, y);
    if (!inside()) {
        forwardMouseDown(x, y, button);
        return;
    }
    owner.pressSound.play();
    pressed = true;
    if (frameRate() == 0)
        redraw();
}

void KtButtonCore::onMouseUp(int x, int y, int button)
{
    pointer.set(x, y);
    // A click needs both the press and the release inside. Releasing elsewhere cancels it, and the
    // event goes on down the stack.
    if (!pressed || !inside()) {
        pressed = false;
        forwardMouseUp(x, y, button);
        return;
    }
    // Cleared before the redraw, so that the pause shows the button released.
    pressed = false;
    owner.clickSound.play();
    redraw();
    waitSeconds(buttonClickPause);
    // Whatever the player pressed or typed during the pause is not meant
    // for the screen that the command may bring up.
    discardQueuedInput();
    sendCommand(owner.id);
}

void KtButtonCore::onMouseMove(int x, int y)
{
    pointer.set(x, y);
    if (frameRate() == 0) {
        const bool pointerInside = inside();
        // Without frames, a redraw is asked for only when the pointer crosses the button's edge,
        // not on every move.
        if (hover != pointerInside) {
            hover = pointerInside;
            redraw();
        }
    }
    // Passed on even from inside, so that buttons further down also learn the new position and can
    // drop their highlight.
    forwardMouseMove(x, y);
}

void KtButtonCore::onMouseWheel(int x, int y, int zero, int direction)
{
    forwardMouseWheel(x, y, zero, direction);
}

bool KtButtonCore::onAcceptChar(int id, int ch)
{
    return forwardAcceptChar(id, ch);
}
