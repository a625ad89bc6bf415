// Sound effects: loading a WAV file into a first voice, growing the voice
// chain on demand, playing, volumes, the global on/off switch, and the
// device shared by every sound from the first to the last.
#include "media/kt_sound.h"

#include "media/load_failure.h"
#include "media/wave_file.h"
#include "platform/audio_device.h"

namespace {

// Turns one loaded file into as many overlapping playings as are asked for, sharing one audio
// device among all sounds. Loading puts a first voice in a process-wide list before its buffer is
// made, because the first entry opens the device that the buffer needs. Playing then walks that
// voice's chain and appends a duplicate when it finds no free one. Destroying a sound deletes its
// chain, and the last first voice to leave the list closes the device.
AudioDevice* device = nullptr;
KtSoundCore* firstVoices = nullptr; // head of the list of every sound's first voice
uint32_t lastSoundId = 0;
bool soundEnabled = true;

// Leaves requestedVolume alone, so a volume meant for one playing shows up in play as a difference
// between the two fields.
void applyVolume(KtSoundCore* voice, float volume)
{
    voice->volume = volume;
    if (voice->buffer)
        setAudioBufferVolume(voice->buffer, bufferVolumeOf(volume));
}

float secondsOf(uint32_t bytes, uint32_t bytesPerSecond)
{
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

void linkFirstVoice(KtSoundCore* voice)
{
    if (!firstVoices)
        device = openAudioDevice();
    voice->next = firstVoices;
    if (firstVoices)
        firstVoices->previous = voice;
    firstVoices = voice;
}

void unlinkFirstVoice(KtSoundCore* voice)
{
    // The head of the list has no previous either, so it must be told apart from a later voice by
    // comparing it with firstVoices.
    if (firstVoices != voice && !voice->previous)
        return; // a later voice: never linked
    if (voice->previous)
        voice->previous->next = voice->next;
    else
        firstVoices = voice->next;
    if (voice->next)
        voice->next->previous = voice->previous;
    voice->previous = voice->next = nullptr;
    if (!firstVoices) {
        closeAudioDevice(device);
        device = nullptr;
    }
}

void loadVoice(KtSoundCore* voice, const char* fileName)
{
    WaveSound wave;
    std::string failure;
    if (!readWaveFile(fileName, wave, &failure)) {
        reportLoadFailure(fileName, failure);
        return;
    }
    const WaveFormat& f = wave.format;
    AudioFormat format;
    format.formatTag = f.formatTag;
    format.channels = f.channels;
    format.samplesPerSecond = f.samplesPerSecond;
    format.averageBytesPerSecond = f.averageBytesPerSecond;
    format.blockAlign = f.blockAlign;
    format.bitsPerSample = f.bitsPerSample;
    voice->buffer = createAudioBuffer(device, format, wave.data.data(), wave.data.size());
    if (!voice->buffer) {
        // Without a device every sound is silent, which was said once already.
        if (device)
            reportLoadFailure(fileName, "unsupported sound format");
        return;
    }
    voice->bytesPerSecond = f.averageBytesPerSecond;
    voice->duration = secondsOf(audioBufferBytes(voice->buffer), voice->bytesPerSecond);
    setAudioBufferPosition(voice->buffer, 0);
    applyVolume(voice, voice->requestedVolume);
}

// The new voice takes requestedVolume, not a volume set for one playing. It is returned even when
// duplicating failed, and then ends the chain as a voice without a buffer.
KtSoundCore* makeVoiceAfter(const KtSoundCore* voice)
{
    auto* later = new KtSoundCore;
    later->buffer = duplicateAudioBuffer(voice->buffer);
    if (later->buffer) {
        later->bytesPerSecond = voice->bytesPerSecond;
        later->duration = voice->duration;
        setAudioBufferPosition(later->buffer, 0);
        later->requestedVolume = voice->requestedVolume;
        applyVolume(later, later->requestedVolume);
    }
    return later;
}

bool laterVoicePlaying(const KtSoundCore* voice)
{
    for (const KtSoundCore* v = voice->nextVoice; v; v = v->nextVoice) {
        if (audioBufferPlaying(v->buffer))
            return true;
    }
    return false;
}

void stopChain(KtSoundCore* voice)
{
    if (!voice)
        return;
    stopChain(voice->nextVoice);
    if (voice->buffer) {
        stopAudioBuffer(voice->buffer);
        setAudioBufferPosition(voice->buffer, 0);
    }
}

} // namespace

KtSoundCore::KtSoundCore() : id(++lastSoundId) {}

KtSoundCore::~KtSoundCore()
{
    // Each later voice deletes its own successor in turn.
    delete nextVoice; // the chain goes from its end
    nextVoice = nullptr;
    volume = requestedVolume = 0.0f;
    id = 0;
    // Must come before unlinkFirstVoice, which may close the device.
    releaseAudioBuffer(buffer);
    buffer = nullptr;
    duration = 0.0f;
    bytesPerSecond = 0;
    unlinkFirstVoice(this);
}

KtSound::KtSound(const KtString& fileName)
{
    load(fileName);
}

KtSound::~KtSound()
{
    destroy();
}

void KtSound::destroy()
{
    delete first;
    first = nullptr;
}

bool KtSound::load(const KtString& fileName)
{
    destroy();
    first = new KtSoundCore;
    // A failed load stays linked too, and so holds the device open until the sound is destroyed or
    // loaded again.
    linkFirstVoice(first);
    if (fileName.text())
        loadVoice(first, fileName.text());
    return first->buffer != nullptr;
}

uint32_t KtSound::play()
{
    if (!soundEnabled)
        return 0;
    KtSoundCore* voice = first;
    while (voice && voice->buffer) {
        // A voice counts as busy while any voice after it plays. With three voices of which only
        // the second plays, the first is passed over and the third starts.
        bool busy = laterVoicePlaying(voice) || audioBufferPlaying(voice->buffer);
        if (!busy) {
            uint32_t position = audioBufferPosition(voice->buffer);
            // Rewinds only a voice that reached its end: with 88200 bytes at 44100 a second,
            // position 88200 gives 2.0, equal to the duration.
            if (voice->duration <= secondsOf(position, voice->bytesPerSecond))
                setAudioBufferPosition(voice->buffer, 0);
            if (voice->volume != voice->requestedVolume)
                applyVolume(voice, voice->requestedVolume);
            playAudioBuffer(voice->buffer);
            return voice->id;
        }
        if (!voice->nextVoice)
            voice->nextVoice = makeVoiceAfter(voice);
        voice = voice->nextVoice;
    }
    return 0;
}

void KtSound::setVolume(float volume, uint32_t id)
{
    if (!first)
        return;
    if (!(volume >= 0.0f)) // also catches NaN
        volume = 0.0f;
    if (volume > 1.0f)
        volume = 1.0f;
    for (KtSoundCore* voice = first; voice; voice = voice->nextVoice) {
        if (id == 0) {
            voice->requestedVolume = volume;
            applyVolume(voice, volume);
        } else if (voice->id == id) {
            // requestedVolume stays as it was, so the next play of this voice restores it.
            applyVolume(voice, volume);
            return;
        }
    }
}

void enableSound()
{
    soundEnabled = true;
}

void disableSound()
{
    // The list holds first voices only; stopChain reaches the later ones.
    for (KtSoundCore* sound = firstVoices; sound; sound = sound->next)
        stopChain(sound);
    soundEnabled = false;
}

bool soundIsEnabled()
{
    return soundEnabled;
}

AudioDevice* soundDevice()
{
    return device;
}

// Linear in hundredths of a decibel: 0.5 gives 5000 - 10000 = -5000. The range is not checked
// here; setVolume clamps beforehand.
int32_t bufferVolumeOf(float volume)
{
    // In double precision, as the product was always taken: 0.9 gives -1001.
    return static_cast<int32_t>(10000.0 * static_cast<double>(volume)) - 10000;
}
