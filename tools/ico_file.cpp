// Windows icon files: a directory of the pictures, then each PNG.
#include "tools/ico_file.h"

#include <cstdint>
#include <fstream>

namespace {

// Builds a Windows icon file in memory, then writes it in one go. icoFileBytes appends the header,
// one directory entry per picture and then the PNG data, with put16 and put32 storing numbers low
// byte first as the format asks. The entries hold absolute positions, so the bytes appended for
// each must add up to entryBytes.
void put16(std::vector<unsigned char>& bytes, unsigned value) {
  bytes.push_back(static_cast<unsigned char>(value & 0xff));
  bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xff));
}

void put32(std::vector<unsigned char>& bytes, std::uint32_t value) {
  put16(bytes, value & 0xffff);
  put16(bytes, value >> 16);
}

constexpr std::uint32_t headerBytes = 6, entryBytes = 16;

}  // namespace

std::vector<unsigned char> icoFileBytes(const std::vector<IcoPicture>& pictures) {
  std::vector<unsigned char> bytes;
  put16(bytes, 0);  // reserved
  put16(bytes, 1);  // an icon, not a cursor
  put16(bytes, static_cast<unsigned>(pictures.size()));
  // The first PNG starts right after the directory: at 54 for three pictures (6 + 3 * 16). If it
  // is 1000 bytes long, the second starts at 1054.
  std::uint32_t offset = headerBytes + entryBytes * static_cast<std::uint32_t>(pictures.size());
  for (const IcoPicture& picture : pictures) {
    const unsigned side = picture.size >= 256 ? 0 : static_cast<unsigned>(picture.size);  // 0 is 256
    bytes.push_back(static_cast<unsigned char>(side));
    bytes.push_back(static_cast<unsigned char>(side));
    bytes.push_back(0);  // no palette
    bytes.push_back(0);  // reserved
    put16(bytes, 1);     // colour planes
    put16(bytes, 32);    // bits per pixel
    put32(bytes, static_cast<std::uint32_t>(picture.png.size()));
    put32(bytes, offset);
    offset += static_cast<std::uint32_t>(picture.png.size());
  }
  for (const IcoPicture& picture : pictures) bytes.insert(bytes.end(), picture.png.begin(), picture.png.end());
  return bytes;
}

bool writeIcoFile(const std::string& path, const std::vector<IcoPicture>& pictures) {
  const std::vector<unsigned char> bytes = icoFileBytes(pictures);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so a failed last write still shows in the state tested below, as does a
  // failed open.
  out.close();
  return static_cast<bool>(out);
}
