// Keeping the audio libraries beneath SDL from printing their own errors.
#pragma once

// Called before SDL's audio starts; once is enough.
void silenceAudioLibraries();
