// Starting and stopping SDL's audio system for the game's sound and beep,
// without the noise of the audio libraries underneath, and the one line that
// says the game plays without sound.
#pragma once

// Starts the audio system (counted: every successful start needs a stop).
// The ALSA library's own error lines are switched off first. On failure,
// says once per run that there is no sound device.
bool startAudioSystem();
void stopAudioSystem();

// Says once per run on the standard error stream that there is no sound
// device, with the audio system's reason, e.g.
//   umbergrid: no sound device (...); playing without sound
void reportNoSoundDevice();

// For tests: the next failure is reported again.
void forgetNoSoundReport();
