// The sound output on SDL2 audio: the buffers' data is converted once to the
// device's float stereo format, and SDL's audio callback mixes every playing
// buffer with its gain, clipping the sum. The buffer list and each buffer's
// position, playing flag and gain are shared with the callback and touched
// only while the device is locked.
#include "platform/audio_device.h"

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

// Converted sound data, shared by a buffer and its duplicates.
struct AudioSamples {
    std::vector<float> samples; // interleaved stereo at the device rate
    uint32_t frames = 0;        // device frames
    uint32_t sourceFrames = 0;  // whole frames of the source data
    uint32_t sourceBytes = 0;   // the data as handed over, a partial frame included
    uint16_t sourceBlockAlign = 0;
};

// Hundredths of a decibel to an amplitude factor: 0 gives 1.0, -2000 (20 dB down) gives 0.1.
float gainOf(int32_t volume)
{
    return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

// 0 stands for an unsupported depth; formatUsable refuses the format on it.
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

// The derived fields must agree with the basic ones: 16-bit stereo at 44100 needs a blockAlign of
// 4 and 176400 bytes per second. Passing also guarantees a blockAlign above zero, by which
// convertSamples and the position functions divide. The product is taken in 64 bits so that it
// cannot wrap.
bool formatUsable(const AudioFormat& format)
{
    if (format.formatTag != 1 || format.channels == 0 || format.channels > 8)
        return false;
    if (sdlFormatOf(format.bitsPerSample) == 0 || format.samplesPerSecond == 0)
        return false;
    if (format.blockAlign != format.channels * (format.bitsPerSample / 8))
        return false;
    return format.averageBytesPerSecond ==
           static_cast<uint64_t>(format.samplesPerSecond) * format.blockAlign;
}

// 24-bit little-endian samples to 32-bit ones, the low byte zero.
std::vector<uint8_t> widen24(const uint8_t* data, std::size_t samples)
{
    // The bytes 56 34 12 become 00 56 34 12, so the sign stays in the top byte and full scale
    // stays full scale.
    std::vector<uint8_t> wide(samples * 4);
    for (std::size_t i = 0; i < samples; ++i) {
        wide[i * 4] = 0;
        wide[i * 4 + 1] = data[i * 3];
        wide[i * 4 + 2] = data[i * 3 + 1];
        wide[i * 4 + 3] = data[i * 3 + 2];
    }
    return wide;
}

// Returns null when there is not one whole frame, when the size does not fit 32 bits, or when SDL
// fails. A result has at least one source frame and one device frame, so positions can be scaled
// either way without dividing by zero.
std::shared_ptr<AudioSamples> convertSamples(const AudioFormat& format, const uint8_t* data,
                                             std::size_t bytes, int deviceRate)
{
    auto converted = std::make_shared<AudioSamples>();
    // Only whole frames are converted: 10 bytes at a blockAlign of 4 make 2 frames, while
    // sourceBytes still says 10.
    std::size_t frames = bytes / format.blockAlign;
    if (frames == 0 || bytes > UINT32_MAX)
        return nullptr;
    converted->sourceFrames = static_cast<uint32_t>(frames);
    converted->sourceBytes = static_cast<uint32_t>(bytes);
    converted->sourceBlockAlign = format.blockAlign;

    // Declared out here because data points into it after widening and must stay valid until the
    // stream has been fed.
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
    // The flush makes the stream give out what it holds back for resampling; without it the end of
    // the sound would be missing from the available bytes.
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        int available = SDL_AudioStreamAvailable(stream);
        converted->samples.resize(static_cast<std::size_t>(available) / sizeof(float));
        int got = SDL_AudioStreamGet(stream, converted->samples.data(), available);
        ok = got >= 0;
        if (ok)
            converted->samples.resize(static_cast<std::size_t>(got) / sizeof(float));
    }
    SDL_FreeAudioStream(stream);
    if (!ok)
        return nullptr;

    // Drops a trailing half frame, so that the mixer can count in whole frames.
    converted->samples.resize(converted->samples.size() / audioDeviceChannels * audioDeviceChannels);
    if (converted->samples.empty()) // a sliver of sound still lasts one frame
        converted->samples.assign(audioDeviceChannels, 0.0f);
    converted->frames = static_cast<uint32_t>(converted->samples.size() / audioDeviceChannels);
    return converted;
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
    SDL_AudioDeviceID id = 0;
    int sampleRate = deviceSampleRate;
    std::vector<AudioBuffer*> buffers; // shared with the audio callback
};

namespace {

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
    // The mix adds to what is there, so it has to start from silence.
    std::fill(out, out + count, 0.0f);
    for (AudioBuffer* buffer : device->buffers) {
        if (!buffer->playing)
            continue;
        const AudioSamples& data = *buffer->data;
        // The cursor never passes data.frames, so the subtraction cannot wrap. With 1000 frames,
        // the cursor at 900 and 1024 wanted, 100 are mixed, the rest stays silent for this buffer,
        // and it stops with the cursor at the end.
        uint32_t take = std::min<uint32_t>(static_cast<uint32_t>(frames), data.frames - buffer->cursor);
        const float* from = data.samples.data() + static_cast<std::size_t>(buffer->cursor) * audioDeviceChannels;
        for (std::size_t i = 0; i < static_cast<std::size_t>(take) * audioDeviceChannels; ++i)
            out[i] += from[i] * buffer->gain;
        buffer->cursor += take;
        if (buffer->cursor >= data.frames)
            buffer->playing = false;
    }
    // Clipped only after all buffers are added, so loud sounds can still cancel each other within
    // the sum.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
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

} // namespace

// Each failure undoes the steps before it, so a null result leaves no started audio system behind.
// The device object is made before SDL opens the output because the callback receives it as
// userdata.
AudioDevice* openAudioDevice()
{
    if (!startAudioSystem())
        return nullptr;
    auto* device = new (std::nothrow) AudioDevice;
    if (!device) {
        stopAudioSystem();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = deviceSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = audioDeviceChannels;
    wanted.samples = deviceBufferFrames;
    wanted.callback = audioCallback;
    wanted.userdata = device;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->id == 0) {
        reportNoSoundDevice();
        delete device;
        stopAudioSystem();
        return nullptr;
    }
    device->sampleRate = obtained.freq;
    // SDL opens devices paused; this starts the callback, which plays silence until a buffer is
    // played.
    SDL_PauseAudioDevice(device->id, 0);
    return device;
}

void closeAudioDevice(AudioDevice* device)
{
    if (!device)
        return;
    // Closing ends the callback first, so the list can be walked without a lock. The buffers are
    // not deleted but cut loose: their owners still release them, and the null device keeps that
    // from touching the deleted list.
    SDL_CloseAudioDevice(device->id);
    for (AudioBuffer* orphan : device->buffers)
        orphan->device = nullptr;
    delete device;
    stopAudioSystem();
}

AudioBuffer* createAudioBuffer(AudioDevice* device, const AudioFormat& format, const void* data,
                               std::size_t bytes)
{
    if (!device || !data || !formatUsable(format))
        return nullptr;
    auto converted = convertSamples(format, static_cast<const uint8_t*>(data), bytes, device->sampleRate);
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
    DeviceLock lock(buffer->device);
    // Continues from the cursor and does not rewind: a sound that ran to its end stays stopped
    // until setAudioBufferPosition moves it back.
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
    // While paused, SDL does not run the callback, so cursors and playing flags stay put and the
    // sounds go on from there afterwards.
    if (device)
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
