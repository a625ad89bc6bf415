// Converting a buffer's PCM data once to the device's float stereo format
// with SDL's audio stream; 24-bit samples are widened to 32 bits first.
#include "platform/audio_samples.h"

#include <SDL.h>

#include <algorithm>

namespace {

// The result 0 marks an unsupported sample size, which audioFormatUsable relies on to refuse it.
// 24 bits shares the 32-bit format because convertAudioSamples passes such data through widen24
// first.
SDL_AudioFormat sdlFormatOf(uint16_t bitsPerSample)
{
    switch (bitsPerSample) {
    case 8: return AUDIO_U8;
    case 16: return AUDIO_S16LSB;
    case 24: // widened to 32 bits before conversion
    case 32: return AUDIO_S32LSB;
    default: return 0;
    }
}

// 24-bit little-endian samples to 32-bit ones, the low byte zero.
std::vector<uint8_t> widen24(const uint8_t* data, std::size_t samples)
{
    std::vector<uint8_t> wide(samples * 4);
    for (std::size_t i = 0; i < samples; ++i) {
        // The three source bytes land in the upper three, so the sign bit needs no extending: 56
        // 34 12 becomes 00 56 34 12, that is 0x123456 becomes 0x12345600, the same level at 32-bit
        // scale.
        wide[i * 4] = 0;
        wide[i * 4 + 1] = data[i * 3];
        wide[i * 4 + 2] = data[i * 3 + 1];
        wide[i * 4 + 3] = data[i * 3 + 2];
    }
    return wide;
}

} // namespace

bool audioFormatUsable(const AudioFormat& format)
{
    if (format.formatTag != 1 || format.channels == 0 || format.channels > 8)
        return false;
    if (sdlFormatOf(format.bitsPerSample) == 0 || format.samplesPerSecond == 0)
        return false;
    // The bit depth is already known to be 8, 16, 24 or 32, so the division is exact; 24-bit
    // stereo needs a blockAlign of 6.
    if (format.blockAlign != format.channels * (format.bitsPerSample / 8))
        return false;
    // Multiplied in 64 bits, since a 32-bit product could wrap and match a wrong byte rate.
    return format.averageBytesPerSecond ==
           static_cast<uint64_t>(format.samplesPerSecond) * format.blockAlign;
}

// The format must have passed audioFormatUsable: its blockAlign is a divisor here, and a zero
// would divide by zero.
std::shared_ptr<AudioSamples> convertAudioSamples(const AudioFormat& format, const uint8_t* data,
                                                  std::size_t bytes, int deviceRate)
{
    auto converted = std::make_shared<AudioSamples>();
    std::size_t frames = bytes / format.blockAlign;
    if (frames == 0 || bytes > UINT32_MAX)
        return nullptr;
    // Positions are told in source bytes, so both measures are kept: 10 bytes at a blockAlign of 4
    // give 2 frames, yet sourceBytes stays 10.
    converted->sourceFrames = static_cast<uint32_t>(frames);
    converted->sourceBytes = static_cast<uint32_t>(bytes);
    converted->sourceBlockAlign = format.blockAlign;

    // Declared outside the branch because data points into it until the last piece has been fed.
    std::vector<uint8_t> wide;
    std::size_t inputBytes = frames * format.blockAlign;
    if (format.bitsPerSample == 24) {
        wide = widen24(data, frames * format.channels);
        data = wide.data();
        inputBytes = wide.size();
    }

    SDL_AudioStream* stream =
        SDL_NewAudioStream(sdlFormatOf(format.bitsPerSample), static_cast<Uint8>(format.channels),
                           static_cast<int>(format.samplesPerSecond), AUDIO_F32SYS,
                           audioDeviceChannels, deviceRate);
    if (!stream)
        return nullptr;
    bool ok = true;
    // Fed in pieces: SDL_AudioStreamPut takes an int length.
    constexpr std::size_t piece = 1 << 20;
    for (std::size_t offset = 0; ok && offset < inputBytes; offset += piece) {
        int length = static_cast<int>(std::min(piece, inputBytes - offset));
        ok = SDL_AudioStreamPut(stream, data + offset, length) == 0;
    }
    // The stream may hold back samples while it waits for more input; without the flush the end of
    // the sound could be missing.
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        int available = SDL_AudioStreamAvailable(stream);
        converted->samples.resize(static_cast<std::size_t>(available) / sizeof(float));
        int got = SDL_AudioStreamGet(stream, converted->samples.data(), available);
        ok = got >= 0;
        // Trims the buffer to the bytes really delivered, which may be fewer than announced.
        if (ok)
            converted->samples.resize(static_cast<std::size_t>(got) / sizeof(float));
    }
    // Freed before the result is checked, so failure and success both release the stream.
    SDL_FreeAudioStream(stream);
    if (!ok)
        return nullptr;

    // Integer division drops a float left without its partner: 7 floats become 6.
    converted->samples.resize(converted->samples.size() / audioDeviceChannels * audioDeviceChannels);
    if (converted->samples.empty()) // a sliver of sound still lasts one frame
        converted->samples.assign(audioDeviceChannels, 0.0f);
    converted->frames = static_cast<uint32_t>(converted->samples.size() / audioDeviceChannels);
    return converted;
}
