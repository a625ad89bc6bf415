// Program start: one copy at a time, the signals, the Resources folder, the
// seed and the run.
#include "app/program.h"

#include "app/sudoku.h"
#include "base/utilities.h"
#include "platform/platform.h"
#include "platform/single_instance.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

bool enterFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return false;
    std::filesystem::current_path(folder, error);
    return !error;
}

} // namespace

bool enterResourcesFolder(const std::string& programFolder)
{
    if (enterFolder("Resources"))
        return true;
    if (programFolder.empty())
        return false;
    const std::filesystem::path folder(programFolder);
    return enterFolder(folder / "Resources") || enterFolder(folder / ".." / "share" / "games" / "umbergrid") ||
           enterFolder(folder / ".." / "share" / "umbergrid");
}

void run()
{
    Sudoku sudoku;
}

int runProgram(const std::string& programFolder)
{
    // Caught before the lock is taken: a second copy's call to come forward
    // (SIGUSR1) must never end this one.
    platformCatchSignals();
    if (takeInstanceLock() == InstanceLock::HeldElsewhere) {
        std::fprintf(stderr, "umbergrid: already running\n");
        askRunningCopyForward();
        return 0;
    }
    getSeconds(); // starts the program's clock
    if (!enterResourcesFolder(programFolder))
        std::fprintf(stderr, "umbergrid: no Resources folder here or beside the program; "
                             "playing without pictures, fonts and sounds\n");
    auto now = std::chrono::system_clock::now().time_since_epoch();
    seedRandom(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    run();
    return 0;
}
