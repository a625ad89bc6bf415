// The beep: the platform's short alert tone.
#include "display/beep.h"

#include "platform/platform.h"

void beep()
{
    platformBeep();
}
