// The beep: the platform's short alert tone.
#include "app/utilities.h"

#include "platform/platform.h"

void beep()
{
    platformBeep();
}
