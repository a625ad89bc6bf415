// The audio device's stream on the dummy driver: it closes (its thread
// ends) once quiet for the grace time, opens again for the next play with
// the sound from its beginning, stays open while a sound plays or may still
// be heard, keeps a held output held, and a play it cannot open again for is
// silent and said once; the beep's device likewise.
#include "platform/audio_device.h"
#include "tests/support/process_environment.h"
#include "platform/audio_system.h"
#include "platform/beep_sound.h"
#include "tests/support/text_lines.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t sampleRate = 44100;
constexpr int toneFrames = 4410; // 0.1 s

// SDL's threads that pull a device's output, by their names in /proc.
int sdlAudioThreads()
{
    int count = 0;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    while (const dirent* task = readdir(tasks)) {
        std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("SDLAudioP", 0) == 0)
            ++count;
    }
    closedir(tasks);
    return count;
}

// A new thread names itself: its name may come a moment after it started.
int sdlAudioThreadsOnceNamed()
{
    for (int waited = 0; waited < 1000 && sdlAudioThreads() == 0; ++waited)
        SDL_Delay(1);
    return sdlAudioThreads();
}

class AudioStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        setEnvironmentVariable("SDL_AUDIODRIVER", "dummy", true);
        device = openAudioDevice();
        ASSERT_NE(device, nullptr);
        ASSERT_EQ(audioDeviceSampleRate(device), static_cast<int>(sampleRate));
    }
    void TearDown() override
    {
        releaseAudioBuffer(tone);
        closeAudioDevice(device);
    }

    // A mono ramp, so that each sample tells how far the sound has come.
    AudioBuffer* makeTone()
    {
        const AudioFormat format = pcmAudioFormat(1, sampleRate, 16);
        std::vector<int16_t> ramp(toneFrames);
        for (int i = 0; i < toneFrames; ++i)
            ramp[static_cast<std::size_t>(i)] = static_cast<int16_t>(1000 + i);
        tone = createAudioBuffer(device, format, ramp.data(), ramp.size() * sizeof(int16_t));
        return tone;
    }

    // The left channel of the next frames.
    std::vector<float> mix(int frames)
    {
        std::vector<float> out(static_cast<std::size_t>(frames) * audioDeviceChannels);
        mixAudioForTest(device, out.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i)
            left.push_back(out[static_cast<std::size_t>(i) * audioDeviceChannels]);
        return left;
    }

    AudioDevice* device = nullptr;
    AudioBuffer* tone = nullptr;
};

TEST_F(AudioStream, ClosesOnceQuietForTheGraceTimeAndItsThreadEnds)
{
    EXPECT_EQ(sdlAudioThreadsOnceNamed(), 1);
    setAudioIdleGrace(device, 60);
    const uint64_t untilClose = settleIdleAudio();
    EXPECT_TRUE(audioDeviceStreaming(device)) << "closed before its grace time";
    EXPECT_GT(untilClose, 0u);
    EXPECT_LE(untilClose, 60u);

    SDL_Delay(static_cast<Uint32>(untilClose));
    EXPECT_EQ(settleIdleAudio(), UINT64_MAX);
    EXPECT_FALSE(audioDeviceStreaming(device));
    EXPECT_EQ(sdlAudioThreads(), 0);
}

TEST_F(AudioStream, APlayOpensItAgainWithTheSoundFromItsBeginningAndItsVolume)
{
    ASSERT_TRUE(makeTone());
    holdAudioOutput(device, true);
    setAudioBufferVolume(tone, -2000); // a tenth
    setAudioIdleGrace(device, 0);
    settleIdleAudio();
    ASSERT_FALSE(audioDeviceStreaming(device));

    playAudioBuffer(tone);
    EXPECT_TRUE(audioDeviceStreaming(device));
    EXPECT_TRUE(audioBufferPlaying(tone));
    SDL_Delay(40); // more than the dummy driver's buffer time
    EXPECT_EQ(audioBufferPosition(tone), 0u) << "held output pulled after it opened again";
    const std::vector<float> start = mix(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(start[static_cast<std::size_t>(i)], 0.1f * (1000 + i) / 32768.0f, 1e-5f) << i;
}

TEST_F(AudioStream, StaysOpenWhileASoundPlaysAndClosesWhenItHasEnded)
{
    ASSERT_TRUE(makeTone());
    holdAudioOutput(device, true);
    setAudioIdleGrace(device, 0);
    playAudioBuffer(tone);
    mix(toneFrames / 2);
    settleIdleAudio();
    EXPECT_TRUE(audioDeviceStreaming(device)) << "closed under a playing sound";
    EXPECT_TRUE(audioBufferPlaying(tone));

    mix(toneFrames);
    settleIdleAudio();
    EXPECT_FALSE(audioDeviceStreaming(device));
    EXPECT_EQ(audioBufferPosition(tone), audioBufferBytes(tone));
    playAudioBuffer(tone); // at its end: plays nothing, opens nothing
    EXPECT_FALSE(audioBufferPlaying(tone));
    EXPECT_FALSE(audioDeviceStreaming(device));
}

// On SDL's own thread: the grace time counts from the moment the sound was
// last mixed, not from its play, so its tail is heard.
TEST_F(AudioStream, TheGraceTimeRunsFromTheEndOfTheLastSound)
{
    ASSERT_TRUE(makeTone());
    constexpr uint32_t graceMs = 100;
    setAudioIdleGrace(device, graceMs);
    playAudioBuffer(tone);
    uint64_t endedAt = 0;
    const uint64_t startedAt = SDL_GetTicks64();
    while (audioDeviceStreaming(device) && SDL_GetTicks64() - startedAt < 3000) {
        if (!endedAt && !audioBufferPlaying(tone))
            endedAt = SDL_GetTicks64();
        SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(settleIdleAudio(), 5)));
    }
    ASSERT_FALSE(audioDeviceStreaming(device));
    ASSERT_NE(endedAt, 0u);
    EXPECT_EQ(audioBufferPosition(tone), audioBufferBytes(tone));
    EXPECT_GE(SDL_GetTicks64() - endedAt, graceMs - 10);
}

// SDL opens a fixed number of devices at once; with every other one taken
// the stream cannot open again.
TEST_F(AudioStream, APlayThatCannotOpenItAgainIsSilentAndSaidOnce)
{
    ASSERT_TRUE(makeTone());
    setAudioIdleGrace(device, 0);
    settleIdleAudio();
    ASSERT_FALSE(audioDeviceStreaming(device));
    std::vector<SDL_AudioDeviceID> taken;
    SDL_AudioSpec spec{};
    spec.freq = 8000;
    spec.format = AUDIO_S16SYS;
    spec.channels = 1;
    spec.samples = 512;
    while (SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0))
        taken.push_back(id);
    ASSERT_FALSE(taken.empty());

    forgetNoSoundReport();
    testing::internal::CaptureStderr();
    playAudioBuffer(tone);
    EXPECT_FALSE(audioBufferPlaying(tone));
    playAudioBuffer(tone);
    const std::vector<std::string> lines = linesOf(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[0].rfind("umbergrid: no sound device (", 0), 0u) << lines[0];
    EXPECT_FALSE(audioBufferPlaying(tone));
    EXPECT_EQ(audioBufferPosition(tone), 0u);

    SDL_CloseAudioDevice(taken.back());
    taken.pop_back();
    playAudioBuffer(tone);
    EXPECT_TRUE(audioDeviceStreaming(device));
    EXPECT_TRUE(audioBufferPlaying(tone));
    for (SDL_AudioDeviceID id : taken)
        SDL_CloseAudioDevice(id);
}

TEST_F(AudioStream, TheBeepsStreamClosesWhenQuietAndABeepOpensItAgain)
{
    closeAudioDevice(device); // only the beep's thread is counted
    device = nullptr;
    playBeep();
    ASSERT_TRUE(audioDeviceStreaming(beepDevice()));
    setAudioIdleGrace(beepDevice(), 0);
    const uint64_t startedAt = SDL_GetTicks64();
    while (audioDeviceStreaming(beepDevice()) && SDL_GetTicks64() - startedAt < 3000)
        SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(settleIdleAudio(), 5)));
    EXPECT_FALSE(audioDeviceStreaming(beepDevice()));
    EXPECT_EQ(sdlAudioThreads(), 0);
    playBeep();
    EXPECT_TRUE(audioDeviceStreaming(beepDevice()));
    closeBeep();
    EXPECT_EQ(beepDevice(), nullptr);
}

} // namespace
