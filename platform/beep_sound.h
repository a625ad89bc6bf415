// The beep: a two-tone chime that stands in for the system's alert sound,
// played on an audio device of its own, whose stream, like every device's,
// closes once it has been quiet for a while.
#pragma once

struct AudioDevice;

// Plays the chime from its start, cutting short one that still sounds. The
// device opens with the first beep; without one the beep is silent (said
// once per run).
void playBeep();
// Frees the chime and its device.
void closeBeep();

// For tests: the chime's device, null before the first beep.
AudioDevice* beepDevice();
