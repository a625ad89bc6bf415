// The running copy's lock: a POSIX record lock on "running.lock" in the
// state folder, which also names the process holding it.
#include "platform/single_instance.h"

#include "platform/atomic_file.h"
#include "platform/state_files.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

const char* const lockName = "running.lock";

int lockFd = -1; // held open for the whole run

// Opens the lock file, creating it (and the folder) only when it is not
// there yet, so that a second copy changes nothing.
int openLockFile()
{
    const std::string file = stateFilePath(lockName);
    if (file.empty())
        return -1;
    int fd = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    if (!makeFolders(stateFolder()))
        return -1;
    return open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
    int fd = file.empty() ? -1 : open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock = wholeFileLock(F_WRLCK);
    const bool found = fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK && lock.l_pid > 0;
    close(fd);
    return found && kill(lock.l_pid, SIGUSR1) == 0;
}
