// Lowering a thread's priority on Windows.
#include "platform/thread_priority.h"

#include <windows.h>

void lowerThisThreadPriority()
{
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST);
}
