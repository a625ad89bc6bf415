// The audio system on SDL2. Where SDL's ALSA back end finds no sound card,
// the ALSA library prints its configuration errors straight to the standard
// error stream; the library's error handler is set to one that keeps quiet
// before SDL opens anything, so only the game's own line reaches the player.
#include "platform/audio_system.h"

#include <SDL.h>

#include <cstdio>
#include <dlfcn.h>

namespace {

bool noSoundReported = false;

// snd_lib_error_handler_t of the ALSA library.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The same library SDL uses (already loaded where SDL links it); kept
    // open for the run, since the handler must stay in place.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return; // no ALSA, no ALSA noise
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(quietAlsaError);
}

} // namespace

bool startAudioSystem()
{
    silenceAlsa();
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
