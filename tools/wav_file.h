// Writes mono 16-bit PCM RIFF WAVE files: a 16-byte "fmt " chunk followed
// by the "data" chunk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples,
                                    int sampleRate);

bool writeWav(const std::vector<std::int16_t>& samples, int sampleRate,
              const std::string& path);
