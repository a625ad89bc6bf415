// Unwritable storage for tests. Read-only folders: chmod, and for root the
// capabilities CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH taken out of the
// effective set of the calling thread (they stay permitted, so they can be
// raised again). A full disk: RLIMIT_FSIZE.
#include "tests/support/unwritable_storage.h"

#include <csignal>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr unsigned dacCapabilities = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool changeEffective(bool raise)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    if (raise)
        data[0].effective |= data[0].permitted & dacCapabilities;
    else if ((data[0].effective & dacCapabilities) == 0)
        return false; // nothing to drop
    else
        data[0].effective &= ~dacCapabilities;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const std::string& path) : folder(path)
{
    chmod(folder.c_str(), 0500);
    capabilitiesDropped = changeEffective(false);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (capabilitiesDropped)
        changeEffective(true);
    chmod(folder.c_str(), 0700);
}

FullDisk::FullDisk(rlim_t bytesLeft)
{
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = bytesLeft;
    savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
}
