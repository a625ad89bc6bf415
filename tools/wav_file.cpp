// RIFF WAVE output for the synthesised sounds.
#include "tools/wav_file.h"

#include <cstdio>

namespace {

// Appends the value lowest byte first by shifting, so the file comes out little-endian, as RIFF
// requires, on a host of either byte order: 0x01020304 is stored as 04 03 02 01.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples,
                                    int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes less 8, plus
  // the samples. Three samples give 6 data bytes and 42 here, in a file of 50 bytes.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes per second
  put16(out, 2);   // block alignment
  put16(out, 16);  // bits per sample
  putTag(out, "data");
  put32(out, dataBytes);
  // The cast keeps the bit pattern, so -2 is stored as FE FF.
  for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool writeWav(const std::vector<std::int16_t>& samples, int sampleRate,
              const std::string& path) {
  const std::vector<std::uint8_t> bytes = encodeWav(samples, sampleRate);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // The result is kept until after fclose, so a short write still closes the file and a failed
  // final flush also returns false.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}
