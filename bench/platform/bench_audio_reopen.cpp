// How long the sound device's stream takes to open again for a play after it
// closed for quiet, and to close: the median and slowest of many rounds, in
// milliseconds. The audio driver is SDL's choice of SDL_AUDIODRIVER (dummy
// when unset, so that nothing is heard).
//
// Usage: bench_audio_reopen [ROUNDS]
#include "platform/audio_device.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

AudioBuffer* makeClick(AudioDevice* device)
{
    const AudioFormat format = pcmAudioFormat(1, 44100, 16);
    std::vector<int16_t> click(441, 0);
    return createAudioBuffer(device, format, click.data(), click.size() * sizeof(int16_t));
}

void printTimes(const char* what, std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-8s median %.3f ms, slowest %.3f ms over %zu rounds\n", what, times[times.size() / 2],
                times.back(), times.size());
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    AudioDevice* device = openAudioDevice();
    AudioBuffer* click = device ? makeClick(device) : nullptr;
    if (!click)
        return 1;
    setAudioIdleGrace(device, 0);
    std::vector<double> reopen, close;
    for (int round = 0; round < rounds; ++round) {
        stopAudioBuffer(click);
        setAudioBufferPosition(click, 0);
        Clock::time_point start = Clock::now();
        settleIdleAudio();
        close.push_back(millisecondsSince(start));
        start = Clock::now();
        playAudioBuffer(click);
        reopen.push_back(millisecondsSince(start));
        if (!audioDeviceStreaming(device))
            return 1;
    }
    printTimes("reopen", reopen);
    printTimes("close", close);
    releaseAudioBuffer(click);
    closeAudioDevice(device);
    return 0;
}
