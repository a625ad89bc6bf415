// The sound output of the game's effects: one audio device and any number of
// sound buffers holding PCM data. Each buffer plays once from its current
// position, at its own volume; every playing buffer is mixed, with clipping,
// on the device's own thread, while everything here is called from the
// game's thread. The device streams (and its thread runs) only while sound
// plays and for a grace time after; then settleIdleAudio closes the stream,
// and the next play opens it again with the same format, transparently:
// buffers, positions, volumes and a held output stay as they were.
#pragma once

#include <cstddef>
#include <cstdint>

struct AudioDevice;
struct AudioBuffer;

// The PCM layout of a buffer's data, as a WAV file's format record gives it.
struct AudioFormat {
    uint16_t formatTag = 0;             // 1 for PCM; nothing else is accepted
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0; // must be samplesPerSecond * blockAlign
    uint16_t blockAlign = 0;            // must be channels * bitsPerSample / 8
    uint16_t bitsPerSample = 0;         // 8 (unsigned), 16, 24 or 32 (signed)
};

// The PCM layout of the given shape, its derived fields filled in.
AudioFormat pcmAudioFormat(uint16_t channels, uint32_t samplesPerSecond, uint16_t bitsPerSample);

// Volume limits in hundredths of a decibel.
constexpr int32_t audioVolumeSilent = -10000;
constexpr int32_t audioVolumeFull = 0;

// Opens the default output device. Null when there is none or it cannot be
// opened (said once per run on the standard error stream); the caller then
// makes no buffers and stays silent. Should a stream closed for quiet not
// open again, that play is silent (said the same way) and the next tries again.
AudioDevice* openAudioDevice();
// Stops the output and frees the device. Buffers still made from it must be
// released before; any left are no longer mixed.
void closeAudioDevice(AudioDevice* device);

// A buffer holding the data converted once to the device's format. Null when
// the device is null or the format or data is unusable (no whole frame).
AudioBuffer* createAudioBuffer(AudioDevice* device, const AudioFormat& format,
                               const void* data, std::size_t bytes);
// A second buffer on the same data (shared, not copied), stopped at position
// 0 with full volume.
AudioBuffer* duplicateAudioBuffer(const AudioBuffer* original);
void releaseAudioBuffer(AudioBuffer* buffer);

// Starts playing once from the current position; a buffer at its end stops
// again at once. Playing a buffer that already plays changes nothing.
void playAudioBuffer(AudioBuffer* buffer);
void stopAudioBuffer(AudioBuffer* buffer);
bool audioBufferPlaying(const AudioBuffer* buffer);

// The play position in bytes of the source data: the start of a whole frame,
// or the data size once the end is reached. Setting it rounds down to a
// frame; at or beyond the data size it puts the buffer at its end.
uint32_t audioBufferPosition(const AudioBuffer* buffer);
void setAudioBufferPosition(AudioBuffer* buffer, uint32_t bytePosition);
// The size of the source data in bytes, as handed to createAudioBuffer.
uint32_t audioBufferBytes(const AudioBuffer* buffer);

// Volume in hundredths of a decibel, clamped to -10000 ... 0 and applied as
// the linear gain 10^(volume / 2000).
void setAudioBufferVolume(AudioBuffer* buffer, int32_t hundredthsOfDecibel);
int32_t audioBufferVolume(const AudioBuffer* buffer);

// The device's mixing format: 32-bit float samples, interleaved stereo.
constexpr int audioDeviceChannels = 2;
int audioDeviceSampleRate(const AudioDevice* device);

// How long a device stays open after its last sound was mixed: long enough
// for the sound still in the output's own buffers to be heard to its end.
constexpr uint32_t audioIdleGraceMs = 2000;
// Closes the stream of every device quiet for its grace time. Called by the
// game thread's wait for input; answers the milliseconds until it must be
// called again for a stream still open to close on time (UINT64_MAX when
// none is open).
uint64_t settleIdleAudio();
// Whether the device's stream is open now.
bool audioDeviceStreaming(const AudioDevice* device);
// For tests: another grace time for the device.
void setAudioIdleGrace(AudioDevice* device, uint32_t milliseconds);

// For tests: stops the device's own thread from pulling output (held) or
// lets it go on, so that mixAudioForTest alone advances the buffers. A held
// device is held again when its stream opens again.
void holdAudioOutput(AudioDevice* device, bool held);
// For tests: mixes the next frames of every playing buffer into out
// (frames * audioDeviceChannels floats), exactly as the device would.
void mixAudioForTest(AudioDevice* device, float* out, int frames);
