// Windows icon files (.ico): one file holding the icon at several sizes,
// each picture stored as PNG, as Windows has read them since Vista.
#pragma once

#include <string>
#include <vector>

struct IcoPicture {
  int size = 0;                     // width and height in pixels, 1 to 256
  std::vector<unsigned char> png;   // the picture's PNG file
};

// The bytes of an icon file holding the pictures in the order given.
std::vector<unsigned char> icoFileBytes(const std::vector<IcoPicture>& pictures);

// Writes the icon file; false when it could not be written.
bool writeIcoFile(const std::string& path, const std::vector<IcoPicture>& pictures);
