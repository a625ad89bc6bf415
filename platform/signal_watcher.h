// A thread that turns each signal's arrival into an SDL event, so that a
// wait for the window's events wakes at once and answers the signal, and
// otherwise sleeps its whole time. Internal to the platform layer.
#pragma once

// Starts the watcher once the signals are caught and SDL's events run;
// nothing when it runs already or the signals are not caught.
void startSignalWatcher();
// Ends the watcher and waits for it; before SDL's events stop.
void stopSignalWatcher();
