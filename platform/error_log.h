// Where the game's error lines go when nobody can read the standard error
// stream (a Windows program started from the desktop has no console): to a
// log file in the state folder, and the fatal ones to a message box as well.
// Internal to the platform layer; the game calls platformKeepErrorLog.
#pragma once

// For an error that ends the program: said in a message box where the
// standard error stream goes to the log; nothing elsewhere (there the line
// on the standard error stream is seen).
void showFatalError(const char* text);
