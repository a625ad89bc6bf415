// Sound effects on the dummy audio driver: the voice chain, the busy rule,
// the on/off switch, volumes, loading good and bad WAV files, and the mixed
// output pulled straight from the device.
#include "media/kt_sound.h"
#include "tests/support/process_environment.h"

#include "platform/audio_device.h"
#include "tests/media/media_fixtures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace {

// Checks KtSound by playing tones of constant level and pulling the mixed frames by hand, so that
// positions and loudness follow from simple arithmetic. toneFile writes the tone, loadHeld loads
// it and holds the device's own output, mix() moves the voices on, and voicesOf lists the chain
// for inspection. The device is shared by all sounds and closes with the last one, and some tests
// begin by requiring it closed, so no test may leave a sound alive. Two tests depart from the
// pattern: one lets SDL's audio thread play, another uses an installed WAV file.
constexpr uint32_t sampleRate = 44100;
constexpr int toneFrames = 4410; // 0.1 s
constexpr int16_t toneLevel = 8192; // a quarter of full scale

std::string toneFile(int16_t level = toneLevel)
{
    // The level is part of the name, so tones of different loudness do not overwrite each other.
    const std::string path = fixtureFolder() + "tone" + std::to_string(level) + ".wav";
    std::vector<uint8_t> data;
    for (int i = 0; i < toneFrames; ++i) {
        // Low byte first, as WAV samples are stored: 8192 is 0x2000 and gives 0x00, 0x20.
        data.push_back(static_cast<uint8_t>(level & 0xFF));
        data.push_back(static_cast<uint8_t>((level >> 8) & 0xFF));
    }
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(writeBytes(path, waveBytes(pcmFormat(1, sampleRate, 16), data)));
    return path;
}

// The voices of a sound, first to last.
std::vector<const KtSoundCore*> voicesOf(const KtSound& sound)
{
    // A snapshot: a voice added by a later play is missing from it, so tests that expect growth
    // call this again.
    std::vector<const KtSoundCore*> voices;
    for (const KtSoundCore* v = sound.firstVoice(); v; v = v->nextVoice)
        voices.push_back(v);
    return voices;
}

class SoundTest : public ::testing::Test {
protected:
    // Never the player's speakers, however the test is started.
    static void SetUpTestSuite() { setEnvironmentVariable("SDL_AUDIODRIVER", "dummy", false); }
    // The switch is global and would stay off for the next test if one stopped between disabling
    // and enabling.
    void TearDown() override { enableSound(); }

    // Loads the sound and takes the device's output over, so that only
    // mix() moves the voices on.
    void loadHeld(KtSound& sound, const std::string& path)
    {
        // A fatal failure here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(sound.load(KtString::fromText(path.c_str())));
        ASSERT_TRUE(soundDevice());
        // With equal rates one mixed frame uses up one frame of the tone, which the frame counts
        // in the tests rely on.
        ASSERT_EQ(audioDeviceSampleRate(soundDevice()), static_cast<int>(sampleRate));
        // Must follow the load, since the device exists only once a sound has opened it.
        holdAudioOutput(soundDevice(), true);
    }

    // Mixes the next frames; the left channel of each.
    std::vector<float> mix(int frames)
    {
        // The output is interleaved, so frame i starts at i times the channel count. Many tests
        // ignore the result and call this just to let time pass.
        std::vector<float> out(static_cast<std::size_t>(frames) * audioDeviceChannels);
        mixAudioForTest(soundDevice(), out.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i)
            left.push_back(out[static_cast<std::size_t>(i) * audioDeviceChannels]);
        return left;
    }

    static bool playing(const KtSoundCore* voice) { return audioBufferPlaying(voice->buffer); }
};

TEST_F(SoundTest, OverlappingPlaysGrowTheChainAndAFinishedChainStartsOver)
{
    KtSound sound;
    loadHeld(sound, toneFile());
    const uint32_t first = sound.play();
    const uint32_t second = sound.play();
    const uint32_t third = sound.play();
    auto voices = voicesOf(sound);
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_EQ(first, voices[0]->id);
    EXPECT_EQ(second, voices[1]->id);
    EXPECT_EQ(third, voices[2]->id);
    EXPECT_TRUE(playing(voices[0]) && playing(voices[1]) && playing(voices[2]));
    // Three voices at a quarter each sound together.
    EXPECT_NEAR(mix(10)[5], 0.75f, 0.01f);

    // Ten frames are already mixed, so 4410 more run past the end of all three voices.
    mix(toneFrames);
    for (const KtSoundCore* voice : voices)
        EXPECT_FALSE(playing(voice));
    // With the whole chain finished, play starts again at the first voice instead of adding a
    // fourth.
    EXPECT_EQ(sound.play(), voices[0]->id);
    EXPECT_EQ(voicesOf(sound).size(), 3u);
    // One quarter, not three: the other two voices stay silent.
    EXPECT_NEAR(mix(10)[5], 0.25f, 0.01f);
}

TEST_F(SoundTest, APlayNeverStartsBeforeAVoiceStillSounding)
{
    KtSound sound;
    loadHeld(sound, toneFile());
    sound.play();
    mix(toneFrames / 2);
    sound.play(); // second voice, half a tone behind the first
    // The first voice has now been given 2205 + 2215 = 4420 frames and is done; the second has had
    // 2215 of its 4410.
    mix(toneFrames / 2 + 10);
    auto voices = voicesOf(sound);
    ASSERT_EQ(voices.size(), 2u);
    ASSERT_FALSE(playing(voices[0]));
    ASSERT_TRUE(playing(voices[1]));
    // The first voice is free but stands before one still sounding, so the play has to add a third
    // at the end.
    const uint32_t id = sound.play();
    voices = voicesOf(sound);
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_EQ(id, voices[2]->id);
    EXPECT_FALSE(playing(voices[0]));
}

TEST_F(SoundTest, DisablingStopsAndRewindsAndEnablingResumesNothing)
{
    KtSound sound;
    loadHeld(sound, toneFile());
    sound.play();
    sound.play();
    // Moves both voices off the start, so that the zero positions below prove a rewind.
    mix(1000);
    disableSound();
    for (const KtSoundCore* voice : voicesOf(sound)) {
        EXPECT_FALSE(playing(voice));
        EXPECT_EQ(audioBufferPosition(voice->buffer), 0u);
    }
    // An id of 0 means that nothing was started.
    EXPECT_EQ(sound.play(), 0u);
    EXPECT_EQ(mix(10)[5], 0.0f);

    enableSound();
    EXPECT_EQ(mix(10)[5], 0.0f);
    EXPECT_EQ(sound.play(), sound.firstVoice()->id);
    // From the beginning: the whole tone is still to come.
    mix(toneFrames - 10);
    EXPECT_TRUE(playing(sound.firstVoice()));
}

TEST_F(SoundTest, AFinishedVoiceRewindsForItsNextPlay)
{
    KtSound sound;
    loadHeld(sound, toneFile());
    sound.play();
    mix(toneFrames + 100);
    const KtSoundCore* voice = sound.firstVoice();
    // Positions count bytes, two per frame here. A finished voice stays at its end, 8820, and is
    // rewound only by the next play.
    EXPECT_EQ(audioBufferPosition(voice->buffer), static_cast<uint32_t>(toneFrames * 2));
    EXPECT_FLOAT_EQ(voice->duration, 0.1f);
    EXPECT_EQ(sound.play(), voice->id);
    EXPECT_NEAR(mix(10)[5], 0.25f, 0.01f);
}

TEST_F(SoundTest, APlayAfterTheDeviceClosedForQuietSoundsInFullAtItsVolume)
{
    KtSound sound;
    loadHeld(sound, toneFile());
    sound.setVolume(0.5f);
    sound.play();
    sound.play();
    mix(toneFrames);
    // Without a grace period the idle device may close its stream at once, which the assertion
    // below confirms before the play that must reopen it.
    setAudioIdleGrace(soundDevice(), 0);
    settleIdleAudio();
    ASSERT_FALSE(audioDeviceStreaming(soundDevice()));

    EXPECT_EQ(sound.play(), sound.firstVoice()->id);
    EXPECT_TRUE(audioDeviceStreaming(soundDevice()));
    // Buffer volumes are hundredths of a decibel: half volume is -5000, or -50 dB, a factor of
    // about 0.0032.
    const float gain = static_cast<float>(std::pow(10.0, -5000 / 2000.0));
    EXPECT_NEAR(mix(10)[5], 0.25f * gain, 0.001f);
    // Together with the ten frames above this makes 4400 of 4410, so the voice is still playing
    // only if reopening skipped nothing.
    mix(toneFrames - 20);
    EXPECT_TRUE(playing(sound.firstVoice())) << "the whole tone is still to come";
}

TEST_F(SoundTest, VolumesClampAndReachVoicesMadeLater)
{
    KtSound sound;
    loadHeld(sound, toneFile());
    // The first voice exists right after loading, before any play.
    const AudioBuffer* buffer = sound.firstVoice()->buffer;
    sound.setVolume(1.5f);
    EXPECT_EQ(audioBufferVolume(buffer), 0);
    sound.setVolume(-1.0f);
    EXPECT_EQ(audioBufferVolume(buffer), -10000);
    sound.setVolume(0.5f);
    EXPECT_EQ(audioBufferVolume(buffer), -5000);
    // As a float 0.9 lies slightly below its decimal value, so the scaled volume falls just short
    // of -1000 and rounds down to -1001.
    sound.setVolume(0.9f);
    EXPECT_EQ(audioBufferVolume(buffer), -1001);

    // The second and third plays add voices after the volume was set; they must take it over.
    sound.play();
    sound.play();
    sound.play();
    for (const KtSoundCore* voice : voicesOf(sound)) {
        EXPECT_EQ(voice->requestedVolume, 0.9f);
        EXPECT_EQ(audioBufferVolume(voice->buffer), -1001);
    }
    // Each voice at 10^(-1001/2000) of a quarter.
    const float gain = static_cast<float>(std::pow(10.0, -1001 / 2000.0));
    EXPECT_NEAR(mix(10)[5], 3 * 0.25f * gain, 0.005f);
}

TEST_F(SoundTest, OneVoicesVolumeLastsUntilItsNextPlay)
{
    KtSound sound;
    loadHeld(sound, toneFile());
    sound.play();
    const uint32_t second = sound.play();
    auto voices = voicesOf(sound);
    // With an id, only that voice's buffer changes; its requestedVolume keeps the sound's own
    // setting.
    sound.setVolume(0.0f, second);
    EXPECT_EQ(audioBufferVolume(voices[1]->buffer), -10000);
    EXPECT_EQ(audioBufferVolume(voices[0]->buffer), 0);
    EXPECT_EQ(voices[1]->requestedVolume, 1.0f);
    EXPECT_NEAR(mix(10)[5], 0.25f, 0.01f); // the second is (all but) silent
    sound.setVolume(0.3f, 12345); // no such voice
    EXPECT_EQ(audioBufferVolume(voices[0]->buffer), 0);

    mix(toneFrames);
    // The first voice takes this play, so the next one reaches the second voice and restores its
    // requested volume.
    sound.play();
    EXPECT_EQ(sound.play(), second);
    EXPECT_EQ(audioBufferVolume(voices[1]->buffer), 0);
}

TEST_F(SoundTest, TheMixClipsAtFullScale)
{
    KtSound sound;
    // 20000 of 32768 is about 0.61, so two voices sum to 1.22 and must be cut to exactly 1.
    loadHeld(sound, toneFile(20000));
    sound.play();
    sound.play();
    EXPECT_EQ(mix(10)[5], 1.0f);
}

TEST_F(SoundTest, BadFilesLeaveASilentSound)
{
    std::vector<uint8_t> data(400, 0x10);
    const std::string truncated = fixtureFolder() + "truncated.wav";
    auto bytes = waveBytes(pcmFormat(1, sampleRate, 16), data);
    // One byte short, so the data chunk declares more than the file holds.
    bytes.resize(bytes.size() - 1);
    ASSERT_TRUE(writeBytes(truncated, bytes));
    const std::string floating = fixtureFolder() + "float.wav";
    // Format tag 3 marks floating-point samples.
    ASSERT_TRUE(writeBytes(floating, waveBytes(pcmFormat(1, sampleRate, 32, 3), data)));
    const std::string noBlocks = fixtureFolder() + "badalign.wav";
    auto format = pcmFormat(2, sampleRate, 16);
    // Byte 12 is the low byte of the block alignment, after tag, channels, rate and byte rate. Two
    // 16-bit channels need 4.
    format[12] = 3; // block alignment that fits no frame
    ASSERT_TRUE(writeBytes(noBlocks, waveBytes(format, data)));

    for (const std::string& path : {truncated, floating, noBlocks, fixtureFolder() + "missing.wav"}) {
        SCOPED_TRACE(path);
        KtSound sound;
        EXPECT_FALSE(sound.load(KtString::fromText(path.c_str())));
        // A failed load still leaves a first voice without a buffer, and that voice keeps the
        // requested volume.
        ASSERT_TRUE(sound.firstVoice());
        EXPECT_EQ(sound.firstVoice()->buffer, nullptr);
        EXPECT_EQ(sound.play(), 0u);
        sound.setVolume(0.5f);
        EXPECT_EQ(sound.firstVoice()->requestedVolume, 0.5f);
    }
    // Braces are needed: with parentheses this would declare a function.
    KtSound unnamed{KtString()};
    EXPECT_EQ(unnamed.play(), 0u);
    KtSound none;
    EXPECT_EQ(none.play(), 0u);
    none.setVolume(0.5f);
}

TEST_F(SoundTest, TheDeviceLivesFromTheFirstSoundToTheLast)
{
    ASSERT_EQ(soundDevice(), nullptr);
    // On the heap, so that the test can end its life explicitly and look at the device afterwards.
    auto* first = new KtSound(KtString::fromText(toneFile().c_str()));
    ASSERT_NE(soundDevice(), nullptr);
    {
        KtSound second(KtString::fromText(toneFile().c_str()));
        EXPECT_GT(second.firstVoice()->id, first->firstVoice()->id);
        KtSound reloaded(KtString::fromText(toneFile().c_str()));
        reloaded.play();
        // Loading over a sound that is playing is allowed and leaves a single voice.
        EXPECT_TRUE(reloaded.load(KtString::fromText(toneFile().c_str())));
        EXPECT_EQ(voicesOf(reloaded).size(), 1u);
    }
    // The sounds of the block are gone, but the first still keeps the device open.
    EXPECT_NE(soundDevice(), nullptr);
    delete first;
    EXPECT_EQ(soundDevice(), nullptr);
}

TEST_F(SoundTest, WithoutADeviceEverySoundIsSilent)
{
    ASSERT_EQ(soundDevice(), nullptr);
    // The driver name is kept for restoring; the null check matters because a string can't be
    // built from a null pointer.
    const std::string driver = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
    setEnvironmentVariable("SDL_AUDIODRIVER", "no-such-driver", true);
    {
        KtSound first(KtString::fromText(toneFile().c_str()));
        KtSound second;
        // The working driver is back before the second load, so its failure shows that the failed
        // opening is remembered while a sound exists.
        setEnvironmentVariable("SDL_AUDIODRIVER", driver.c_str(), true);
        EXPECT_FALSE(second.load(KtString::fromText(toneFile().c_str()))); // no second try
        EXPECT_EQ(soundDevice(), nullptr);
        for (KtSound* sound : {&first, &second}) {
            EXPECT_EQ(sound->firstVoice()->buffer, nullptr);
            EXPECT_EQ(sound->play(), 0u);
            sound->setVolume(0.5f);
        }
        // Switching must also work when there is no device.
        disableSound();
        enableSound();
    }
    // Once every sound is gone, the next one opens the device again.
    KtSound later(KtString::fromText(toneFile().c_str()));
    EXPECT_NE(soundDevice(), nullptr);
    EXPECT_NE(later.play(), 0u);
}

TEST_F(SoundTest, SdlsOwnAudioThreadPlaysTheSoundToItsEnd)
{
    KtSound sound(KtString::fromText(toneFile().c_str()));
    ASSERT_NE(sound.play(), 0u);
    const KtSoundCore* voice = sound.firstVoice();
    // The output is not held here, so the tone plays in real time; the wait ends after about 3
    // seconds even if the voice never does.
    for (int waited = 0; waited < 300 && playing(voice); ++waited)
        SDL_Delay(10);
    EXPECT_FALSE(playing(voice));
    EXPECT_EQ(audioBufferPosition(voice->buffer), audioBufferBytes(voice->buffer));
}

TEST_F(SoundTest, PlaysAWaveFileMadeElsewhere)
{
    const char* path = "/usr/share/sounds/alsa/Front_Center.wav";
    if (access(path, R_OK) != 0)
        GTEST_SKIP() << path << " is not installed";
    KtSound sound;
    ASSERT_TRUE(sound.load(KtString::fromText(path)));
    holdAudioOutput(soundDevice(), true);
    ASSERT_NE(sound.play(), 0u);
    float loudest = 0.0f;
    int frames = 0;
    // The limit of ten seconds' worth of frames makes a voice that never ends fail the test
    // instead of hanging it.
    while (playing(sound.firstVoice()) && frames < 10 * static_cast<int>(sampleRate)) {
        for (float sample : mix(4096))
            loudest = std::max(loudest, std::fabs(sample));
        frames += 4096;
    }
    EXPECT_FALSE(playing(sound.firstVoice()));
    EXPECT_GT(loudest, 0.01f);
    // Its length in the device's frames matches the file's duration.
    EXPECT_NEAR(frames / static_cast<float>(sampleRate), sound.firstVoice()->duration, 0.1f);
}

} // namespace
