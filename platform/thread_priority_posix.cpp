// Lowering a thread's priority on POSIX systems: on Linux the nice value is
// the thread's own, so the thread's id takes the lowest one.
#include "platform/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

void lowerThisThreadPriority()
{
#ifdef SYS_gettid
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
}
