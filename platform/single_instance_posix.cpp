// The running copy's lock: a POSIX record lock on "running.lock" in the
// state folder, which also names the process holding it.
#include "platform/single_instance.h"

#include "platform/atomic_file.h"
#include "platform/state_files.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const lockName = "running.lock";

int lockFd = -1; // held open for the whole run

// Opens the lock file without waiting on whatever stands at its path, and
// keeps it only when it is a regular file.
int openExistingLockFile(const std::string& file, int flags)
{
    const int fd = open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat info;
    if (fd < 0 || (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)))
        return fd;
    close(fd);
    errno = EINVAL;
    return -1;
}

// Opens the lock file, creating it (and the folder) only when it is not
// there yet, so that a second copy changes nothing.
int openLockFile()
{
    const std::string file = stateFilePath(lockName);
    if (file.empty())
        return -1;
    int fd = openExistingLockFile(file, O_RDWR);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    if (!makeFolders(stateFolder()))
        return -1;
    return openExistingLockFile(file, O_RDWR | O_CREAT);
}

struct flock wholeFileLock(short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

} // namespace

InstanceLock takeInstanceLock()
{
    if (lockFd >= 0)
        return InstanceLock::Taken;
    int fd = openLockFile();
    if (fd < 0)
        return InstanceLock::Unavailable;
    struct flock lock = wholeFileLock(F_WRLCK);
    if (fcntl(fd, F_SETLK, &lock) == 0) {
        lockFd = fd;
        return InstanceLock::Taken;
    }
    const bool held = errno == EACCES || errno == EAGAIN;
    close(fd);
    return held ? InstanceLock::HeldElsewhere : InstanceLock::Unavailable;
}

bool askRunningCopyForward()
{
    const std::string file = stateFilePath(lockName);
    int fd = file.empty() ? -1 : openExistingLockFile(file, O_RDONLY);
    if (fd < 0)
        return false;
    struct flock lock = wholeFileLock(F_WRLCK);
    const bool found = fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK && lock.l_pid > 0;
    close(fd);
    return found && kill(lock.l_pid, SIGUSR1) == 0;
}
