// The signals the game answers, turned into requests the message loop
// takes: SIGTERM, SIGHUP and SIGINT ask the program to end, SIGUSR1 (sent by
// a second copy) asks the window to come forward. Each arrival is also
// noted on a descriptor, so a thread can wake for it. Internal to the
// platform layer; the game sees them as messages.
#pragma once

// Installs the handlers; SDL then leaves these signals alone.
void catchProcessSignals();

// Each answers once whether its signal came since it was last asked.
bool takeEndRequest();
bool takeForwardRequest();

// Readable (poll) once a signal came since the arrivals were last
// forgotten; -1 while the handlers are not installed.
int signalArrivalDescriptor();
void forgetSignalArrivals();
