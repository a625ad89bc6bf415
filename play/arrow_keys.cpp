// The arrow keys as steps of a selection.
#include "play/arrow_keys.h"

#include "base/kt_events.h"

// Clears the step, then sets one axis to -1 or 1 for an arrow key; a step still zero means the key
// was no arrow.
bool arrowStep(int code, KtPoint& step)
{
    step.set(0, 0);
    if (code == KeyLeft || code == KeyPadLeft)
        step.x = -1;
    else if (code == KeyRight || code == KeyPadRight)
        step.x = 1;
    else if (code == KeyUp || code == KeyPadUp)
        step.y = -1;
    else if (code == KeyDown || code == KeyPadDown)
        step.y = 1;
    return step.x != 0 || step.y != 0;
}
