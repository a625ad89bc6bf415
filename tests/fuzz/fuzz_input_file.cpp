// The in-memory input file of the fuzz targets, and their scratch folder.
#include "tests/fuzz/fuzz_input_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Gives file-reading code its fuzz input by path, either through one memory-backed descriptor
// rewritten for each input or through real files in a scratch folder. The descriptor, folder and
// settings path are function-local statics, made on first call and then reused, so each input
// overwrites the last. Failed writes abort the process.
void writeAll(int fd, const uint8_t* data, std::size_t size)
{
    // write may take fewer bytes than asked: if 4 of 10 go, the next pass sends 6 from offset 4.
    while (size > 0) {
        ssize_t written = write(fd, data, size);
        if (written <= 0) {
            std::perror("fuzz input");
            std::abort();
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace

const char* inputAsFile(const uint8_t* data, std::size_t size)
{
    static const int fd = memfd_create("fuzz-input", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    // Truncating leaves the write offset alone; without the seek, 5 bytes after a 100-byte input
    // would land at offset 100, behind zeros.
    if (fd < 0 || ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) {
        std::perror("fuzz input");
        std::abort();
    }
    writeAll(fd, data, size);
    return path.c_str();
}

const std::string& scratchFolder()
{
    static const std::string folder = [] {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/umbergrid-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("fuzz scratch folder");
            std::abort();
        }
        // The atexit handler cannot capture, so the path lives in a static, constructed before
        // registration and therefore destroyed after the handler runs.
        static std::string removeAtExit;
        removeAtExit = pattern;
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(removeAtExit, error);
        });
        return pattern;
    }();
    return folder;
}

void writeWholeFile(const std::string& path, const uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // fclose flushes buffered bytes, so its result counts too.
    if (!file || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}

std::string settingsValueFile(const char* valueName)
{
    static const std::string folder = [] {
        const std::string& home = scratchFolder();
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        std::string path = home;
        // create_directory makes one level at a time, so parents come first.
        for (const char* name : {"/Software", "/Ketterby", "/Settings"}) {
            path += name;
            std::filesystem::create_directory(path);
        }
        return path;
    }();
    return folder + "/" + valueName;
}
