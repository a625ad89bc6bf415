// make_icons: writes the desktop's icons of the game into an icon theme
// folder, <folder>/hicolor/<size>x<size>/apps/<name>.png for every size and
// <folder>/hicolor/scalable/apps/<name>.svg. The build runs it.
//   make_icons <folder> <name>
#include "tools/app_icon.h"
#include "tools/canvas_text.h"
#include "tools/ico_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Writes the PNG icons and the SVG into the theme folder, then packs the PNGs, read back from
// there, into the .ico file. Each step returns a bool, and fail prints the reason and returns
// false, so a step can end in "done || fail(...)". The first failure ends the run and leaves the
// files already written in place.
bool fail(const std::string& what) {
  std::fprintf(stderr, "make_icons: %s\n", what.c_str());
  return false;
}

bool makeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A folder that already exists is no error, so the tool can run again over its earlier output.
  return !error || fail("cannot create " + folder.string());
}

std::filesystem::path pngIconPath(const std::filesystem::path& theme, int size, const std::string& name) {
  const std::string sized = std::to_string(size) + "x" + std::to_string(size);
  return theme / sized / "apps" / (name + ".png");
}

// The Windows icon file: the PNG icons of the theme up to the largest size
// an icon file holds.
bool writeWindowsIcon(const std::filesystem::path& theme, const std::string& name,
                      const std::filesystem::path& path) {
  std::vector<IcoPicture> pictures;
  for (int size : appIconSizes) {
    // An icon file's entry holds each side in one byte, with 0 for 256, so larger sizes stay out.
    if (size > 256) continue;
    std::ifstream in(pngIconPath(theme, size, name), std::ios::binary);
    // A file that cannot be opened yields no bytes, so the check below catches a missing icon as
    // well as an empty one.
    pictures.push_back({size, std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {})});
    if (pictures.back().png.empty()) return fail("cannot read the " + std::to_string(size) + " px icon back");
  }
  return writeIcoFile(path.string(), pictures) || fail("cannot write " + path.string());
}

bool writeIcons(const std::filesystem::path& theme, const std::string& name) {
  for (int size : appIconSizes) {
    const std::filesystem::path path = pngIconPath(theme, size, name);
    if (!makeFolder(path.parent_path())) return false;
    if (!writeAppIconPng(size, path.string()))
      return fail("cannot write the " + std::to_string(size) + "x" + std::to_string(size) + " icon");
  }
  const std::filesystem::path folder = theme / "scalable" / "apps";
  if (!makeFolder(folder)) return false;
  return writeAppIconSvg((folder / (name + ".svg")).string()) || fail("cannot write the scalable icon");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icons <folder> <name>\n");
    return 2;
  }
  if (!textFacesReady())
    return fail(std::string("DejaVu faces missing in ") + fontFolder()), 1;
  const std::filesystem::path folder = argv[1];
  const std::string name = argv[2];
  // The order matters: writeWindowsIcon reads the PNGs that writeIcons has just written, and
  // creates no folder of its own.
  return writeIcons(folder / "hicolor", name) && writeWindowsIcon(folder / "hicolor", name, folder / (name + ".ico"))
             ? 0
             : 1;
}
