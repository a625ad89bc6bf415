// The audio system on SDL2, started after the audio libraries underneath
// are told to keep quiet, so only the game's own line reaches the player.
#include "platform/audio_system.h"

#include "platform/audio_library_noise.h"

#include <SDL.h>

#include <cstdio>

namespace {

bool noSoundReported = false;

} // namespace

bool startAudioSystem()
{
    silenceAudioLibraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        return true;
    reportNoSoundDevice();
    return false;
}

void stopAudioSystem()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void reportNoSoundDevice()
{
    if (noSoundReported)
        return;
    noSoundReported = true;
    std::fprintf(stderr, "umbergrid: no sound device (%s); playing without sound\n", SDL_GetError());
}

void forgetNoSoundReport()
{
    noSoundReported = false;
}
