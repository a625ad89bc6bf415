// Where SDL's ALSA back end finds no sound card, the ALSA library prints its
// configuration errors straight to the standard error stream; the library's
// error handler is set to one that keeps quiet before SDL opens anything.
#include "platform/audio_library_noise.h"

#include <dlfcn.h>

namespace {

// snd_lib_error_handler_t of the ALSA library.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void silenceAudioLibraries()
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

