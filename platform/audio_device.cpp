// The sound output on SDL2 audio: SDL's audio callback mixes every playing
// buffer with its gain, clipping the sum. The buffer list, each buffer's
// position, playing flag and gain, and the moment sound last played are
// shared with the callback and touched only while the device is locked.
// The SDL device itself (and so its thread) is there only while sound plays
// and for a grace time after: the game thread's wait closes it when it has
// been quiet that long, and the next play opens it again.
#include "platform/audio_device.h"

#include "platform/audio_samples.h"
#include "platform/audio_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int deviceSampleRate = 44100;
constexpr int deviceBufferFrames = 1024;

// Hundredths of a decibel to an amplitude factor: 0 gives 1.0, -2000 (20 dB down) gives 0.1.
float gainOf(int32_t volume)
{
    return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

} // namespace

// Owned by whoever created it, not by the device. The device pointer turns null when the device
// closes first; the buffer can then still be asked, set and released, but no longer played or
// duplicated. The converted data is not changed after conversion, so duplicates share it and it is
// read without the lock.
struct AudioBuffer {
    AudioDevice* device = nullptr;
    std::shared_ptr<const AudioSamples> data;
    // Shared with the audio callback:
    uint32_t cursor = 0; // next device frame to play
    bool playing = false;
    float gain = 1.0f;
    // Game thread only:
    int32_t volume = audioVolumeFull;
};

struct AudioDevice {
    SDL_AudioDeviceID id = 0; // 0 while closed for quiet
    int sampleRate = deviceSampleRate;
    std::vector<AudioBuffer*> buffers; // shared with the audio callback
    uint64_t lastSoundMs = 0;          // shared with the audio callback
    // Game thread only:
    bool held = false;
    uint32_t idleGraceMs = audioIdleGraceMs;
};

namespace {

// Every device opened and not yet closed by closeAudioDevice, streaming or
// not; game thread only.
std::vector<AudioDevice*> devices;

// Holds SDL's device lock for a scope, keeping the callback out meanwhile. With a null device, as
// in a buffer that outlived its own, it does nothing, since no callback is left to keep out.
// Copying is deleted because a copy would unlock a second time.
class DeviceLock {
public:
    explicit DeviceLock(const AudioDevice* device) : id(device ? device->id : 0)
    {
        if (id)
            SDL_LockAudioDevice(id);
    }
    ~DeviceLock()
    {
        if (id)
            SDL_UnlockAudioDevice(id);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID id;
};

// Runs with the device locked (SDL holds the lock around its callback).
void mixInto(AudioDevice* device, float* out, int frames)
{
    const std::size_t count = static_cast<std::size_t>(frames) * audioDeviceChannels;
    std::fill(out, out + count, 0.0f);
    bool sounded = false;
    for (AudioBuffer* buffer : device->buffers) {
        if (!buffer->playing)
            continue;
        sounded = true;
        const AudioSamples& data = *buffer->data;
        uint32_t take = std::min<uint32_t>(static_cast<uint32_t>(frames), data.frames - buffer->cursor);
        const float* from = data.samples.data() + static_cast<std::size_t>(buffer->cursor) * audioDeviceChannels;
        for (std::size_t i = 0; i < static_cast<std::size_t>(take) * audioDeviceChannels; ++i)
            out[i] += from[i] * buffer->gain;
        buffer->cursor += take;
        if (buffer->cursor >= data.frames)
            buffer->playing = false;
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    if (sounded)
        device->lastSoundMs = SDL_GetTicks64();
}

void SDLCALL audioCallback(void* userdata, Uint8* stream, int length)
{
    // SDL gives the length in bytes; a stereo float frame has 8, so 8192 bytes are 1024 frames.
    mixInto(static_cast<AudioDevice*>(userdata), reinterpret_cast<float*>(stream),
            length / static_cast<int>(sizeof(float) * audioDeviceChannels));
}

AudioBuffer* attachBuffer(AudioDevice* device, std::shared_ptr<const AudioSamples> data)
{
    AudioBuffer* buffer = new (std::nothrow) AudioBuffer;
    if (!buffer)
        return nullptr;
    buffer->device = device;
    buffer->data = std::move(data);
    // The buffer is filled in before it joins the list, because the callback may see it as soon as
    // the lock is released.
    DeviceLock lock(device);
    device->buffers.push_back(buffer);
    return buffer;
}

// Opens the SDL device for the mix, held or running as the device is;
// false (SDL_GetError says why) when there is none.
bool startStreaming(AudioDevice* device)
{
    SDL_AudioSpec wanted{};
    wanted.freq = deviceSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = audioDeviceChannels;
    wanted.samples = deviceBufferFrames;
    wanted.callback = audioCallback;
    wanted.userdata = device;
    SDL_AudioSpec obtained{};
    device->lastSoundMs = SDL_GetTicks64(); // its grace starts now
    // No changes allowed: SDL converts to whatever the hardware wants, and
    // every opening has the same format.
    device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->id == 0)
        return false;
    device->sampleRate = obtained.freq;
    SDL_PauseAudioDevice(device->id, device->held ? 1 : 0);
    return true;
}

// Opens the device again for a play; when that fails, the play is silent,
// which is said once per run.
bool streamAgain(AudioDevice* device)
{
    if (startStreaming(device))
        return true;
    reportNoSoundDevice();
    return false;
}

void stopStreaming(AudioDevice* device)
{
    if (device->id == 0)
        return;
    SDL_CloseAudioDevice(device->id); // waits for the device's thread to end
    device->id = 0;
}

// Whether sound plays or may still be heard: a buffer playing, or one mixed
// less than the grace time ago. If so, untilNextMs is brought down to the
// time after which the device may have been quiet long enough.
bool keepStreaming(AudioDevice* device, uint64_t now, uint64_t& untilNextMs)
{
    uint64_t lastSoundMs;
    bool playing;
    {
        DeviceLock lock(device);
        playing = std::any_of(device->buffers.begin(), device->buffers.end(),
                              [](const AudioBuffer* buffer) { return buffer->playing; });
        lastSoundMs = device->lastSoundMs;
    }
    const uint64_t quietMs = playing ? 0 : now - std::min(now, lastSoundMs);
    if (quietMs >= device->idleGraceMs && !playing)
        return false;
    untilNextMs = std::min(untilNextMs, std::max<uint64_t>(device->idleGraceMs - quietMs, 1));
    return true;
}

} // namespace

AudioDevice* openAudioDevice()
{
    if (!startAudioSystem())
        return nullptr;
    auto* device = new (std::nothrow) AudioDevice;
    if (!device) {
        stopAudioSystem();
        return nullptr;
    }
    if (!startStreaming(device)) {
        reportNoSoundDevice();
        delete device;
        stopAudioSystem();
        return nullptr;
    }
    devices.push_back(device);
    return device;
}

void closeAudioDevice(AudioDevice* device)
{
    if (!device)
        return;
    stopStreaming(device);
    devices.erase(std::remove(devices.begin(), devices.end(), device), devices.end());
    for (AudioBuffer* orphan : device->buffers)
        orphan->device = nullptr;
    delete device;
    stopAudioSystem();
}

uint64_t settleIdleAudio()
{
    uint64_t untilNextMs = UINT64_MAX;
    const uint64_t now = SDL_GetTicks64();
    for (AudioDevice* device : devices)
        if (device->id != 0 && !keepStreaming(device, now, untilNextMs))
            stopStreaming(device);
    return untilNextMs;
}

bool audioDeviceStreaming(const AudioDevice* device)
{
    return device && device->id != 0;
}

void setAudioIdleGrace(AudioDevice* device, uint32_t milliseconds)
{
    if (device)
        device->idleGraceMs = milliseconds;
}

AudioFormat pcmAudioFormat(uint16_t channels, uint32_t samplesPerSecond, uint16_t bitsPerSample)
{
    AudioFormat format;
    format.formatTag = 1;
    format.channels = channels;
    format.samplesPerSecond = samplesPerSecond;
    format.bitsPerSample = bitsPerSample;
    format.blockAlign = static_cast<uint16_t>(channels * (bitsPerSample / 8));
    format.averageBytesPerSecond = samplesPerSecond * format.blockAlign;
    return format;
}

AudioBuffer* createAudioBuffer(AudioDevice* device, const AudioFormat& format, const void* data,
                               std::size_t bytes)
{
    if (!device || !data || !audioFormatUsable(format))
        return nullptr;
    auto converted = convertAudioSamples(format, static_cast<const uint8_t*>(data), bytes, device->sampleRate);
    if (!converted)
        return nullptr;
    return attachBuffer(device, std::move(converted));
}

// The duplicate shares the samples but has its own state: stopped, at the first frame, at full
// volume.
AudioBuffer* duplicateAudioBuffer(const AudioBuffer* original)
{
    if (!original || !original->device)
        return nullptr;
    return attachBuffer(original->device, original->data);
}

void releaseAudioBuffer(AudioBuffer* buffer)
{
    if (!buffer)
        return;
    if (AudioDevice* device = buffer->device) {
        // Taken off the list under the lock, so the callback is neither using the buffer nor able
        // to reach it when it is deleted below.
        DeviceLock lock(device);
        auto& list = device->buffers;
        list.erase(std::remove(list.begin(), list.end(), buffer), list.end());
    }
    delete buffer;
}

void playAudioBuffer(AudioBuffer* buffer)
{
    if (!buffer || !buffer->device)
        return;
    AudioDevice* device = buffer->device;
    // While the device is closed no thread moves the cursor.
    if (device->id == 0 && buffer->cursor < buffer->data->frames && !streamAgain(device))
        return;
    DeviceLock lock(device);
    buffer->playing = buffer->cursor < buffer->data->frames;
}

void stopAudioBuffer(AudioBuffer* buffer)
{
    if (!buffer)
        return;
    DeviceLock lock(buffer->device);
    // The cursor stays, so a later play resumes here.
    buffer->playing = false;
}

bool audioBufferPlaying(const AudioBuffer* buffer)
{
    if (!buffer)
        return false;
    DeviceLock lock(buffer->device);
    return buffer->playing;
}

uint32_t audioBufferPosition(const AudioBuffer* buffer)
{
    if (!buffer)
        return 0;
    uint32_t cursor;
    {
        DeviceLock lock(buffer->device);
        cursor = buffer->cursor;
    }
    const AudioSamples& data = *buffer->data;
    if (cursor >= data.frames)
        return data.sourceBytes;
    // Scaled back to source frames, then to bytes. With 1000 source frames of 4 bytes stretched to
    // 2000 device frames, cursor 500 is source frame 250, byte 1000. The product needs 64 bits.
    uint64_t sourceFrame = static_cast<uint64_t>(cursor) * data.sourceFrames / data.frames;
    return static_cast<uint32_t>(sourceFrame * data.sourceBlockAlign);
}

void setAudioBufferPosition(AudioBuffer* buffer, uint32_t bytePosition)
{
    if (!buffer)
        return;
    const AudioSamples& data = *buffer->data;
    // Rounds down to a whole source frame and stops at the end: with the same sizes, bytes 1000 to
    // 1003 all give frame 250 and cursor 500.
    uint64_t sourceFrame = std::min<uint64_t>(bytePosition / data.sourceBlockAlign, data.sourceFrames);
    auto cursor = static_cast<uint32_t>(sourceFrame * data.frames / data.sourceFrames);
    if (bytePosition >= data.sourceBytes)
        cursor = data.frames;
    DeviceLock lock(buffer->device);
    buffer->cursor = cursor;
    // A move to the end stops the buffer at once instead of at the next mix. A move elsewhere
    // leaves the playing flag as it was.
    if (cursor >= data.frames)
        buffer->playing = false;
}

uint32_t audioBufferBytes(const AudioBuffer* buffer)
{
    if (!buffer)
        return 0;
    return buffer->data->sourceBytes;
}

void setAudioBufferVolume(AudioBuffer* buffer, int32_t hundredthsOfDecibel)
{
    if (!buffer)
        return;
    // The clamped value is what audioBufferVolume returns. Only the gain is shared with the
    // callback, so the power is computed before the lock is taken.
    buffer->volume = std::clamp(hundredthsOfDecibel, audioVolumeSilent, audioVolumeFull);
    float gain = gainOf(buffer->volume);
    DeviceLock lock(buffer->device);
    buffer->gain = gain;
}

int32_t audioBufferVolume(const AudioBuffer* buffer)
{
    return buffer ? buffer->volume : audioVolumeSilent;
}

int audioDeviceSampleRate(const AudioDevice* device)
{
    return device ? device->sampleRate : 0;
}

void holdAudioOutput(AudioDevice* device, bool held)
{
    if (!device)
        return;
    device->held = held;
    if (device->id != 0)
        SDL_PauseAudioDevice(device->id, held ? 1 : 0);
}

// Runs the callback's own mix, so cursors advance and finished buffers stop just as in playback.
// The output needs room for frames times audioDeviceChannels floats.
void mixAudioForTest(AudioDevice* device, float* out, int frames)
{
    if (!device || !out || frames <= 0)
        return;
    DeviceLock lock(device);
    mixInto(device, out, frames);
}
