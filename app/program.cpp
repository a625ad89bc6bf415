// Program start: one copy at a time, the signals, the Resources folder (or
// a message box naming the folders searched when there is none), the seed
// and the run.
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

// The folders as the player knows them: absolute, without "..".
std::string shownFolders(const std::vector<std::filesystem::path>& folders, const char* separator)
{
    std::string text;
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    for (const std::filesystem::path& folder : folders) {
        if (!text.empty())
            text += separator;
        text += (folder.is_absolute() ? folder : here / folder).lexically_normal().u8string();
    }
    return text;
}

// Said on the standard error stream, and in a message box for a player who
// started the game from the desktop and would otherwise see nothing.
void reportNoResources(const std::string& programFolder)
{
    const std::vector<std::filesystem::path> folders = resourcesFolders(programFolder);
    std::fprintf(stderr, "umbergrid: no Resources folder (looked in %s); cannot start without pictures, fonts "
                         "and sounds\n",
                 shownFolders(folders, ", ").c_str());
    const std::string text = "Umbergrid cannot start: its pictures, fonts and sounds were not found.\n\n"
                             "It looked for them in:\n" +
                             shownFolders(folders, "\n");
    platformShowMessageBox("Umbergrid", text.c_str());
}

} // namespace

std::vector<std::filesystem::path> resourcesFolders(const std::string& programFolder)
{
    std::vector<std::filesystem::path> folders{"Resources"};
    if (!programFolder.empty()) {
        // The platform names folders in UTF-8, whatever the system's code page.
        const std::filesystem::path folder = std::filesystem::u8path(programFolder);
        folders.push_back(folder / "Resources");
        folders.push_back(folder / ".." / "share" / "games" / "umbergrid");
        folders.push_back(folder / ".." / "share" / "umbergrid");
    }
    return folders;
}

bool enterResourcesFolder(const std::string& programFolder)
{
    for (const std::filesystem::path& folder : resourcesFolders(programFolder))
        if (enterFolder(folder))
            return true;
    return false;
}

bool run()
{
    Sudoku sudoku;
    return sudoku.windowShown;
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
    if (!enterResourcesFolder(programFolder)) {
        reportNoResources(programFolder);
        return 1;
    }
    auto now = std::chrono::system_clock::now().time_since_epoch();
    seedRandom(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    return run() ? 0 : 1;
}
