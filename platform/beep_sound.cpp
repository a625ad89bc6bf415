// The beep's chime, made once as 16-bit PCM and played on an audio device
// of its own.
#include "platform/beep_sound.h"

#include "platform/audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t chimeRate = 44100;

constexpr double pi = 3.14159265358979323846;

// Between calls both pointers are set or both are null; playBeep tests only chime.
AudioDevice* device = nullptr;
AudioBuffer* chime = nullptr;

// An eighth of a second: 880 Hz, then 660 Hz, fading; little-endian samples.
std::vector<uint8_t> chimeData()
{
    // Integer division gives 5512 samples, with the tone changing at sample 2756.
    const int samples = chimeRate / 8;
    std::vector<uint8_t> data;
    data.reserve(static_cast<std::size_t>(samples) * 2);
    for (int i = 0; i < samples; ++i) {
        double t = static_cast<double>(i) / chimeRate;
        // The level rises from zero over about 176 samples (4 ms), so the start does not click,
        // while the decay brings it down to about 5% (e^-3) at the end.
        double envelope = std::min(1.0, i / (0.004 * chimeRate)) * std::exp(-t * 24.0);
        double frequency = i < samples / 2 ? 880.0 : 660.0;
        // The peak of 9000 stays well inside the 16-bit range, so the cast cannot overflow.
        auto sample = static_cast<int16_t>(9000.0 * envelope * std::sin(2.0 * pi * frequency * t));
        data.push_back(static_cast<uint8_t>(sample & 0xFF));
        data.push_back(static_cast<uint8_t>((sample >> 8) & 0xFF));
    }
    return data;
}

AudioBuffer* makeChime(AudioDevice* on)
{
    const AudioFormat format = pcmAudioFormat(1, chimeRate, 16);
    const std::vector<uint8_t> data = chimeData();
    return createAudioBuffer(on, format, data.data(), data.size());
}

} // namespace

void playBeep()
{
    if (!chime) {
        device = openAudioDevice();
        chime = makeChime(device);
        // On failure closeBeep leaves both pointers null, so the next beep tries to open the
        // device again.
        if (!chime) {
            closeBeep();
            return;
        }
    }
    // Stopped first because playing a buffer that already plays changes nothing, and rewound
    // because one at its end would stop at once.
    stopAudioBuffer(chime);
    setAudioBufferPosition(chime, 0);
    playAudioBuffer(chime);
}

void closeBeep()
{
    // The buffer goes before its device, as closeAudioDevice requires.
    releaseAudioBuffer(chime);
    chime = nullptr;
    closeAudioDevice(device);
    device = nullptr;
}

AudioDevice* beepDevice()
{
    return device;
}
