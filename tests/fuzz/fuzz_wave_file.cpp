// Fuzz target: the WAV reader on any bytes. A sound that reads is PCM and
// its data lies within the input; one that does not has no data and a
// reason.
#include "media/wave_file.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    WaveSound sound;
    std::string failure;
    if (!parseWave(data, size, sound, &failure)) {
        if (!sound.data.empty() || failure.empty())
            std::abort();
        return 0;
    }
    if (sound.format.formatTag != 1 || sound.data.size() > size || !failure.empty())
        std::abort();
    // The data is a copy of a run of the input's bytes.
    if (!sound.data.empty() && !memmem(data, size, sound.data.data(), sound.data.size()))
        std::abort();
    return 0;
}
