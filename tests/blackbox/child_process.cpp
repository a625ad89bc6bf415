// Processes started with posix_spawn and reaped with waitpid.
#include "tests/blackbox/child_process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts a program with its descriptors redirected, then follows it by its process id until its
// wait status has been collected. A failed start leaves the id at -1, which the methods take as
// never started. running() does the reaping, and waitForExit calls it repeatedly until a deadline.
// Once reaped, the id must not be waited for or killed again, since the system may give it to
// another process.
extern char** environ;

namespace {

// The pointers lead into the given strings, so those must outlive the result and stay unchanged.
// The null at the end marks where the list stops.
std::vector<char*> pointersTo(const std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (const std::string& s : strings)
        pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           const std::string& outputFile, const std::vector<std::pair<int, std::string>>& moreOutputs)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Appending keeps what earlier runs wrote to the same file.
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // The actions run in the order they are added, so descriptor 1 must already be open on the
    // file when 2 becomes its copy.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    for (const auto& [descriptor, file] : moreOutputs)
        posix_spawn_file_actions_addopen(&actions, descriptor, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);
    pid_t child = -1;
    // The arguments must hold at least the program name, as argv[0] is what gets started.
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
        pid = child;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess()
{
    // SIGKILL cannot be caught or ignored, so the blocking wait after it comes to an end; without
    // that wait a zombie would remain.
    if (pid > 0 && !reaped) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

bool ChildProcess::running()
{
    if (pid <= 0 || reaped)
        return false;
    // With WNOHANG the call returns 0 at once while the child runs, and its id once it has ended.
    if (waitpid(pid, &status, WNOHANG) == pid)
        reaped = true;
    return !reaped;
}

bool ChildProcess::waitForExit(double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running()) {
        // The child is looked at before the deadline, so even a wait of 0 seconds notices one that
        // has ended.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Also false for a process that never started, which leaves the loop at once.
    return reaped;
}

std::string ChildProcess::describeExit() const
{
    // Has to come first: before reaping, status is still 0 and would read as a normal exit with 0.
    if (!reaped)
        return pid > 0 ? "still running" : "never started";
    if (WIFEXITED(status))
        return "exited with " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended with wait status " + std::to_string(status);
}

std::vector<std::string> environmentWith(const std::vector<std::string>& removed,
                                         const std::vector<std::string>& added)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        bool drop = false;
        for (const std::string& r : removed)
            drop = drop || name == r;
        if (!drop)
            environment.push_back(variable);
    }
    // The added entries do not replace inherited ones. To change a variable, name it in removed as
    // well, or both entries are passed on.
    environment.insert(environment.end(), added.begin(), added.end());
    return environment;
}

bool programOnPath(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    std::size_t start = 0;
    // For "/bin:/usr/bin" start goes 0, 5, 14; the last is past the size of 13 and ends the loop.
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        // An empty entry has end equal to start and is skipped, as it would otherwise test the
        // name in the root folder.
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

bool runToEnd(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
              const std::string& outputFile, double seconds)
{
    ChildProcess process(arguments, environment, outputFile);
    // The status means something only after waitForExit returned true, so the order matters. On a
    // timeout the result is false and the destructor kills the process.
    return process.started() && process.waitForExit(seconds) && WIFEXITED(process.exitStatus()) &&
           WEXITSTATUS(process.exitStatus()) == 0;
}
