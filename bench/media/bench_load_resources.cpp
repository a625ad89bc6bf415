// Measures how long loading every resource of a folder takes (PNG pictures
// into sprites, .fnt fonts, WAV sounds) in a real offscreen GL context, as
// the median of several runs, and the resident memory with all of it loaded.
//
// Usage: bench_load_resources RESOURCES_FOLDER [RUNS]
#include "display/display.h"
#include "media/kt_font.h"
#include "media/kt_sound.h"
#include "media/kt_sprite.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Owns what one run loads. When it goes out of scope the sprites, fonts and sounds are destroyed
// with it, so a run leaves nothing behind in these lists for the next.
struct LoadedResources {
    std::vector<std::unique_ptr<KtSprite>> sprites;
    std::vector<std::unique_ptr<KtFont>> fonts;
    std::vector<std::unique_ptr<KtSound>> sounds;
};

// The comparison is exact and case-sensitive, and extension includes its dot: ".png" finds "a.png"
// but not "a.PNG". The files found keep the order they had in the list.
std::vector<std::string> filesWithExtension(const std::vector<std::string>& files, const char* extension)
{
    std::vector<std::string> found;
    for (const std::string& file : files) {
        if (std::filesystem::path(file).extension() == extension)
            found.push_back(file);
    }
    return found;
}

// Seconds to load everything into resources.
double loadAll(const std::vector<std::string>& files, LoadedResources& resources)
{
    // The time covers picking the files by extension as well as loading them, a small cost that is
    // the same in each run.
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& file : filesWithExtension(files, ".png"))
        resources.sprites.push_back(std::make_unique<KtSprite>(KtString::fromText(file.c_str())));
    for (const std::string& file : filesWithExtension(files, ".fnt")) {
        resources.fonts.push_back(std::make_unique<KtFont>());
        resources.fonts.back()->load(KtString::fromText(file.c_str()));
    }
    for (const std::string& file : filesWithExtension(files, ".wav"))
        resources.sounds.push_back(std::make_unique<KtSound>(KtString::fromText(file.c_str())));
    glFinish(); // the uploads are done, not merely queued
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// VmRSS from /proc/self/status in kB, or -1.
long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind with position 0 matches only at the start of the line. The 6 skips "VmRSS:", then
        // strtol passes over the blanks and stops before the unit, so "VmRSS:  5120 kB" gives
        // 5120.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s RESOURCES_FOLDER [RUNS]\n", argv[0]);
        return 2;
    }
    // A RUNS that is zero, negative or no number becomes 1, so there is at least one time for the
    // front() and median reads below.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    // The final 0 keeps a driver already set in the environment. Both must be set before
    // createWindow starts the display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::vector<std::string> files;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and ends at the "no resources" message. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    }
    // A directory is listed in no particular order; sorting makes every run, on any machine, load
    // the same files in the same sequence.
    std::sort(files.begin(), files.end());
    const auto pictures = filesWithExtension(files, ".png").size();
    const auto fonts = filesWithExtension(files, ".fnt").size();
    const auto sounds = filesWithExtension(files, ".wav").size();
    if (pictures + fonts + sounds == 0) {
        std::fprintf(stderr, "no resources in %s\n", argv[1]);
        return 1;
    }

    const long residentBefore = residentKilobytes();
    createWindow(KtString("Umbergrid"), 800, 600, 32, 15);
    const long residentWithWindow = residentKilobytes();

    std::vector<double> seconds;
    long residentLoaded = 0;
    for (int run = 0; run < runs; ++run) {
        // Declared inside the loop so that it is destroyed after its time was taken, and before
        // destroyWindow, while the GL context its sprites were loaded in still exists.
        LoadedResources resources;
        seconds.push_back(loadAll(files, resources));
        // Must be read here, while the last run's resources are still alive; after the loop they
        // are gone.
        if (run == runs - 1)
            residentLoaded = residentKilobytes();
    }
    destroyWindow();

    // Taken before the sort, which loses the order of the runs. The first run can differ from the
    // others because files may not be in the system's cache yet.
    const double first = seconds.front();
    std::sort(seconds.begin(), seconds.end());
    std::printf("resources: %zu pictures, %zu fonts, %zu sounds in %s\n", pictures, fonts, sounds, argv[1]);
    // With 9 runs the median is index 4, the middle one; with an even count, such as 4, index 2 is
    // the upper of the two middle times.
    std::printf("load time: median %.1f ms over %d runs (fastest %.1f, slowest %.1f, first %.1f)\n",
                seconds[seconds.size() / 2] * 1000.0, runs, seconds.front() * 1000.0,
                seconds.back() * 1000.0, first * 1000.0);
    std::printf("resident memory: %ld kB with everything loaded (%ld kB before the window, %ld kB with it)\n",
                residentLoaded, residentBefore, residentWithWindow);
    return 0;
}
