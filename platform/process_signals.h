// The requests from outside that the message loop takes: to end the program
// and to bring the window forward. On POSIX systems they are signals
// (SIGTERM, SIGHUP and SIGINT ask the program to end, SIGUSR1, sent by a
// second copy, asks the window to come forward); on Windows the end of the
// session (log-off, shut-down), the console's close and Ctrl+C ask the
// program to end, and a second copy's window message asks it forward.
// Internal to the platform layer; the game sees them as messages.
#pragma once

// Installs the handlers (SDL then leaves the signals alone).
void catchProcessSignals();

// Each answers once whether its request came since it was last asked.
bool takeEndRequest();
bool takeForwardRequest();
