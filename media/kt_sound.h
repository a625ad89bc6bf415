// Sound effects: a PCM WAV file loaded whole into a sound buffer and played
// fire-and-forget. Each sound keeps a chain of voices on the same data and
// grows it whenever every usable voice is busy, so overlapping plays never
// cut each other off. A process-wide switch turns all effects off and on.
#pragma once

#include "base/kt_string.h"

#include <cstdint>

struct AudioBuffer;
struct AudioDevice;

// One voice of a sound.
struct KtSoundCore {
    AudioBuffer* buffer = nullptr;  // owned; absent when loading or duplicating failed
    uint32_t bytesPerSecond = 0;    // the format's average bytes per second
    float duration = 0.0f;          // data bytes / bytesPerSecond
    KtSoundCore* previous = nullptr; // neighbours in the list of first voices;
    KtSoundCore* next = nullptr;     // absent in later voices
    KtSoundCore* nextVoice = nullptr; // owned: the next voice of the same sound
    uint32_t id = 0;                // play id, unique for the run
    float volume = 1.0f;            // the volume last applied to buffer
    float requestedVolume = 1.0f;   // the sound's volume, re-applied before a play

    KtSoundCore();
    ~KtSoundCore();
    KtSoundCore(const KtSoundCore&) = delete;
    KtSoundCore& operator=(const KtSoundCore&) = delete;
};

class KtSound {
public:
    KtSound() = default;
    // Makes the first voice and loads the file into it.
    explicit KtSound(const KtString& fileName);
    ~KtSound();
    KtSound(const KtSound&) = delete;
    KtSound& operator=(const KtSound&) = delete;

    // Makes the first voice and loads the file into it; true when the voice
    // has a buffer. A sound loaded before is destroyed first. A null name
    // makes a silent voice. A file that cannot be read or played is reported
    // once per file name on the standard error stream.
    bool load(const KtString& fileName);
    // Starts one playing; the id of the voice that plays, or 0 when nothing
    // started.
    uint32_t play();
    // Clamps the volume to 0.0 ... 1.0; id 0 sets the whole sound, another
    // id only that voice until its next playing.
    void setVolume(float volume, uint32_t id = 0);

    // The first voice of the chain, or null.
    const KtSoundCore* firstVoice() const { return first; }

private:
    void destroy();

    KtSoundCore* first = nullptr;
};

// Effects play only while enabled. Enabling resumes nothing; disabling stops
// and rewinds every voice of every sound.
void enableSound();
void disableSound();
bool soundIsEnabled();

// The device shared by all sounds: open from the first sound made to the
// destruction of the last one; null when there is no device.
AudioDevice* soundDevice();

// The buffer volume for a sound volume: hundredths of a decibel, from -10000
// (silent, 0.0) to 0 (full, 1.0).
int32_t bufferVolumeOf(float volume);
