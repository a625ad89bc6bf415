// Things that are not regular files, and a bounded call in a child process.
#include "tests/support/odd_files.h"

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Offers a table of makers, each creating one kind of odd file at a path and answering whether it
// worked, and a way to run a call that might block on such a file. The call runs in a forked
// child, so a hang there can be ended by killing the child, and changes it makes to memory do not
// reach the caller.
bool makeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }
bool makeFolder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0; }
bool linkToDevice(const std::string& path) { return symlink("/dev/zero", path.c_str()) == 0; }

// A socket file, left bound (its descriptor stays open for the process's
// life, which the file outlives harmlessly).
bool makeSocket(const std::string& path)
{
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, because the copy below includes the terminating
    // zero.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    return fd >= 0 && bind(fd, reinterpret_cast<const struct sockaddr*>(&address), sizeof address) == 0;
}

} // namespace

const OddFile oddFiles[] = {
    {"FIFO", makeFifo, "not a regular file but a FIFO"},
    {"folder", makeFolder, "Is a directory"},
    {"socket", makeSocket, "not a regular file but a socket"},
    {"link to a device", linkToDevice, "not a regular file but a device"},
};
const std::size_t oddFileCount = sizeof oddFiles / sizeof oddFiles[0];

int resultWithin(int seconds, const std::function<int()>& call)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    // _exit skips the exit handlers and stream buffers inherited from the parent. Only the low
    // byte survives: 256 arrives as 0 and -1 as 255, so -1 from here means no normal result.
    if (child == 0)
        _exit(call() & 0xFF);
    int status = 0;
    // Polls ten times a second: 2 seconds give 20 tries, and 0 kills the child without a try.
    for (int tenth = 0; tenth < seconds * 10; ++tenth) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        usleep(100000);
    }
    kill(child, SIGKILL);
    // Collects the killed child so that it does not stay behind as a zombie.
    waitpid(child, &status, 0);
    return -1;
}
