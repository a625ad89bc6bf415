// The arrival of signals as a descriptor, so that a thread can wake for it
// (POSIX systems). Internal to the platform layer.
#pragma once

// Readable (poll) once a signal came since the arrivals were last
// forgotten; -1 while the handlers are not installed.
int signalArrivalDescriptor();
void forgetSignalArrivals();
