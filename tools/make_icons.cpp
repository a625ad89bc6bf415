// make_icons: writes the desktop's icons of the game into an icon theme
// folder, <folder>/hicolor/<size>x<size>/apps/<name>.png for every size and
// <folder>/hicolor/scalable/apps/<name>.svg. The build runs it.
//   make_icons <folder> <name>
#include "tools/app_icon.h"
#include "tools/canvas_text.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Checks the font faces before touching the disk, then creates a folder and a PNG for each size in
// appIconSizes and the SVG last. The first failure stops the run and leaves the icons already
// written in place. fail prints the reason and returns false, so a step can report and give up in
// one expression.
bool fail(const std::string& what) {
  std::fprintf(stderr, "make_icons: %s\n", what.c_str());
  return false;
}

bool makeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // An existing folder is no error here, so a second run over the same theme folder works.
  return !error || fail("cannot create " + folder.string());
}

bool writeIcons(const std::filesystem::path& theme, const std::string& name) {
  for (int size : appIconSizes) {
    const std::string sized = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = theme / sized / "apps";
    if (!makeFolder(folder)) return false;
    if (!writeAppIconPng(size, (folder / (name + ".png")).string()))
      return fail("cannot write the " + sized + " icon");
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
  // The comma drops fail's false and returns 1; false itself would become exit code 0, which means
  // success.
  if (!textFacesReady())
    return fail(std::string("DejaVu faces missing in ") + fontFolder()), 1;
  return writeIcons(std::filesystem::path(argv[1]) / "hicolor", argv[2]) ? 0 : 1;
}
