// Windows' audio drivers print nothing of their own: nothing to silence.
#include "platform/audio_library_noise.h"

void silenceAudioLibraries() {}
