// Sound data converted once from a buffer's PCM layout to the device's float
// stereo format, kept with what the source data measured, so that a play
// position can be told in the source's bytes.
#pragma once

#include "platform/audio_device.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Converted sound data, shared by a buffer and its duplicates.
struct AudioSamples {
    std::vector<float> samples; // interleaved stereo at the device rate
    uint32_t frames = 0;        // device frames
    uint32_t sourceFrames = 0;  // whole frames of the source data
    uint32_t sourceBytes = 0;   // the data as handed over, a partial frame included
    uint16_t sourceBlockAlign = 0;
};

// Whether the layout is plain PCM this conversion takes, its fields agreeing.
bool audioFormatUsable(const AudioFormat& format);
// The data at the device rate; null when it holds no whole frame or SDL
// cannot convert it. A sliver of sound still lasts one device frame.
std::shared_ptr<AudioSamples> convertAudioSamples(const AudioFormat& format, const uint8_t* data,
                                                  std::size_t bytes, int deviceRate);
