// What turns each request from outside (process_signals.h) into an SDL
// event, so that a wait for the window's events wakes at once and answers
// it, and otherwise sleeps its whole time: a thread watching the signals'
// arrivals on POSIX systems, the handlers themselves on Windows. Internal to
// the platform layer.
#pragma once

// Starts the watcher once the signals are caught and SDL's events run;
// nothing when it runs already or the signals are not caught.
void startSignalWatcher();
// Ends the watcher and waits for it; before SDL's events stop.
void stopSignalWatcher();
