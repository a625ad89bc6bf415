// The desktop icons the build draws: one square PNG per size of the icon
// theme and a scalable SVG, the Windows icon file holding those up to 256
// pixels, the same bytes on every run, and sharp: the cells' edges fall on
// whole pixels at every size, and the 7 shows.
#include "tests/tools/resource_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;
using resources::Image;

namespace {

const int iconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
const std::string iconName = "com.ketterby.Umbergrid";

fs::path iconFile(const fs::path& theme, int size) {
  const std::string sized = std::to_string(size) + "x" + std::to_string(size);
  return theme / "hicolor" / sized / "apps" / (iconName + ".png");
}

fs::path scalableFile(const fs::path& theme) {
  return theme / "hicolor" / "scalable" / "apps" / (iconName + ".svg");
}

fs::path windowsIconFile(const fs::path& theme) { return theme / (iconName + ".ico"); }

unsigned little16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8;
}

std::uint32_t little32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return little16(bytes, at) | static_cast<std::uint32_t>(little16(bytes, at + 2)) << 16;
}

struct Rgb { int r, g, b; };

Rgb colourAt(const Image& image, int x, int y) {
  const std::uint8_t* p = image.at(x, y);
  return {p[0], p[1], p[2]};
}

bool sameColour(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Zone tints are light; the tile, the frame and the digit are darker.
bool light(Rgb p) { return std::min({p.r, p.g, p.b}) > 140; }

// How many smeared pixels lie along a line of pixels, between its first and
// its last light pixel (the cells): pixels that match neither neighbour.
// Across sharp cells every pixel belongs to a run of its cell's tint; an
// edge drawn between two pixels leaves one of their mix (and of the frame
// showing through) between the runs.
int smearedAlong(const std::vector<Rgb>& line) {
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(line.size()); ++i)
    if (light(line[i])) {
      if (first < 0) first = i;
      last = i;
    }
  int smeared = 0;
  for (int i = first + 1; first >= 0 && i < last; ++i)
    if (!sameColour(line[i], line[i - 1]) && !sameColour(line[i], line[i + 1])) ++smeared;
  return smeared;
}

TEST(AppIcon, EverySizeIsASquarePictureWithAScalableOne) {
  for (int size : iconSizes) {
    const Image icon = resources::readPngFile(iconFile(UMBERGRID_BUILD_ICONS, size));
    EXPECT_EQ(icon.w, size) << size;
    EXPECT_EQ(icon.h, size) << size;
  }
  const std::vector<std::uint8_t> svg = resources::readBytes(scalableFile(UMBERGRID_BUILD_ICONS));
  const std::string text(svg.begin(), svg.end());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("viewBox=\"0 0 128 128\""), std::string::npos);
}

// Through the top row of cells and down the left column: zone meets zone
// without a pixel of their mix between them.
TEST(AppIcon, CellEdgesFallOnWholePixelsAtEverySize) {
  for (int size : iconSizes) {
    const Image icon = resources::readPngFile(iconFile(UMBERGRID_BUILD_ICONS, size));
    ASSERT_TRUE(icon.ok()) << size;
    const int across = static_cast<int>(size * 0.3);
    std::vector<Rgb> row, column;
    for (int i = 0; i < size; ++i) {
      row.push_back(colourAt(icon, i, across));
      column.push_back(colourAt(icon, across, i));
    }
    EXPECT_EQ(smearedAlong(row), 0) << size << " px, the row at y " << across;
    EXPECT_EQ(smearedAlong(column), 0) << size << " px, the column at x " << across;
  }
}

// The middle ninth of the icon holds the digit's dark blue ink.
TEST(AppIcon, TheSevenShowsAtEverySize) {
  for (int size : iconSizes) {
    const Image icon = resources::readPngFile(iconFile(UMBERGRID_BUILD_ICONS, size));
    ASSERT_TRUE(icon.ok()) << size;
    int inked = 0, all = 0;
    for (int y = size * 3 / 8; y < size * 5 / 8; ++y)
      for (int x = size * 3 / 8; x < size * 5 / 8; ++x, ++all) {
        const Rgb p = colourAt(icon, x, y);
        if (p.b > p.r + 40 && p.r < 100) ++inked;
      }
    EXPECT_GT(inked, all / 10) << size << " px";
  }
}

// An icon file: its directory names every size up to 256 (256 written as
// 0), 32 bits a pixel, and points at that size's PNG, byte for byte.
TEST(AppIcon, TheWindowsIconHoldsEverySizeUpTo256AsPng) {
  const std::vector<std::uint8_t> ico = resources::readBytes(windowsIconFile(UMBERGRID_BUILD_ICONS));
  ASSERT_GE(ico.size(), 6u);
  EXPECT_EQ(little16(ico, 0), 0u);
  EXPECT_EQ(little16(ico, 2), 1u) << "an icon, not a cursor";
  std::vector<int> sizes;
  for (int size : iconSizes)
    if (size <= 256) sizes.push_back(size);
  ASSERT_EQ(little16(ico, 4), sizes.size());
  ASSERT_GE(ico.size(), 6 + 16 * sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const std::size_t entry = 6 + 16 * i;
    const int side = ico[entry] == 0 ? 256 : ico[entry];
    EXPECT_EQ(side, sizes[i]);
    EXPECT_EQ(ico[entry + 1], ico[entry]) << sizes[i];
    EXPECT_EQ(little16(ico, entry + 6), 32u) << sizes[i];
    const std::uint32_t length = little32(ico, entry + 8), offset = little32(ico, entry + 12);
    ASSERT_LE(std::uint64_t(offset) + length, ico.size()) << sizes[i];
    const std::vector<std::uint8_t> png(ico.begin() + offset, ico.begin() + offset + length);
    EXPECT_EQ(png, resources::readBytes(iconFile(UMBERGRID_BUILD_ICONS, sizes[i]))) << sizes[i];
  }
}

TEST(AppIcon, WritesTheSameBytesEveryRun) {
  const fs::path fresh = fs::temp_directory_path() / ("umbergrid-icons-" + std::to_string(::getpid()));
  fs::remove_all(fresh);
  const std::string command = std::string("\"") + UMBERGRID_MAKE_ICONS + "\" \"" + fresh.string() +
                              "\" " + iconName;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (int size : iconSizes)
    EXPECT_EQ(resources::readBytes(iconFile(fresh, size)),
              resources::readBytes(iconFile(UMBERGRID_BUILD_ICONS, size)))
        << size;
  EXPECT_EQ(resources::readBytes(scalableFile(fresh)),
            resources::readBytes(scalableFile(UMBERGRID_BUILD_ICONS)));
  EXPECT_EQ(resources::readBytes(windowsIconFile(fresh)),
            resources::readBytes(windowsIconFile(UMBERGRID_BUILD_ICONS)));
  fs::remove_all(fresh);
}

}  // namespace
