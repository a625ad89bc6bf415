// The per-user settings store on POSIX systems: each value is one file below
// the settings folder, replaced atomically through a temporary file and a
// rename.
#include "platform/settings_store.h"

#include "platform/atomic_file.h"
#include "platform/settings_folder.h"
#include "platform/settings_key_path.h"
#include "platform/regular_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const noHomeFolder = "no home folder (HOME is unset and the password database names none)";

// Said once a run: without a settings folder nothing is kept.
void reportNoSettingsFolder()
{
    static bool said = false;
    if (said)
        return;
    said = true;
    std::fprintf(stderr, "umbergrid: %s; nothing will be read or saved\n", noHomeFolder);
}

void tell(StoreFailure* failure, const std::string& file, const std::string& reason)
{
    if (failure) {
        failure->file = file;
        failure->reason = reason;
    }
}

// The folder of a key and the file of a value in it, or false (and the
// failure told) when the names are refused or there is no settings folder.
bool locateValue(const char* keyPath, const char* valueName, std::string& folder, std::string& file,
                 StoreFailure* failure = nullptr)
{
    std::vector<std::string> names;
    if (!valueName || !isSafeName(valueName) || !splitKeyPath(keyPath, names)) {
        tell(failure, std::string(), "the value's name is refused");
        return false;
    }
    folder = settingsFolder();
    if (folder.empty()) {
        reportNoSettingsFolder();
        tell(failure, std::string(), noHomeFolder);
        return false;
    }
    for (const std::string& name : names)
        folder += "/" + name;
    file = folder + "/" + valueName;
    return true;
}

// Says on the standard error stream which value could not be read or
// written, and why.
void reportFailure(const char* what, const std::string& file, const char* reason, const char* outcome)
{
    std::fprintf(stderr, "umbergrid: cannot %s \"%s\": %s; %s\n", what, file.c_str(), reason, outcome);
}

// A value not saved: the standard error stream hears it, and so does the
// caller that asked.
void reportSaveFailure(const std::string& file, int errorNumber, StoreFailure* failure)
{
    reportFailure("save", file, std::strerror(errorNumber), "what was stored before is kept");
    tell(failure, file, std::strerror(errorNumber));
}

} // namespace

bool readStoredValue(const char* keyPath, const char* valueName,
                     void* buffer, std::size_t capacity, std::size_t* bytesRead,
                     bool* tooLong)
{
    if (tooLong)
        *tooLong = false;
    std::string folder, file;
    if (!locateValue(keyPath, valueName, folder, file))
        return false;
    int fd = -1;
    std::string reason;
    const RegularFileOpen opened = openRegularFile(file, fd, reason);
    if (opened != RegularFileOpen::Opened) {
        if (opened != RegularFileOpen::Missing)
            reportFailure("read", file, reason.c_str(), "it is left alone");
        return false;
    }
    // One byte more than the buffer holds means the value is too long.
    std::size_t got = 0, extra = 0;
    unsigned char beyond;
    const bool read = readAtMost(fd, buffer, capacity, got) && readAtMost(fd, &beyond, 1, extra);
    const int readError = read ? 0 : errno;
    close(fd);
    if (readError)
        reportFailure("read", file, std::strerror(readError), "it is left alone");
    const bool longer = read && extra > 0;
    if (tooLong)
        *tooLong = longer;
    if (longer || readError)
        return false;
    if (bytesRead)
        *bytesRead = got;
    return true;
}

bool setStoredValueAside(const char* keyPath, const char* valueName, std::string& place, std::string& aside)
{
    std::string folder;
    place.clear();
    aside.clear();
    if (!locateValue(keyPath, valueName, folder, place))
        return false;
    aside = place + ".bad";
    return std::rename(place.c_str(), aside.c_str()) == 0;
}

bool storedValueLength(const char* keyPath, const char* valueName, std::size_t& length)
{
    std::string folder, file;
    struct stat info;
    if (!locateValue(keyPath, valueName, folder, file) || stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    length = static_cast<std::size_t>(info.st_size);
    return true;
}

bool writeStoredValue(const char* keyPath, const char* valueName,
                      const void* data, std::size_t size, StoreFailure* failure)
{
    std::string folder, file;
    if (!locateValue(keyPath, valueName, folder, file, failure))
        return false;
    if (!makeFolders(folder)) {
        reportSaveFailure(file, errno, failure);
        return false;
    }
    if (!replaceFileAtomically(folder, file, data, size)) {
        reportSaveFailure(file, errno, failure);
        return false;
    }
    return true;
}
