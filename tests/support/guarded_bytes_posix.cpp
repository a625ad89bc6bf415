// The guard page after the bytes, made with mmap and mprotect.
#include "tests/support/guarded_bytes.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

// Copies the bytes to the end of the readable pages of a private mapping, so that data() + size()
// is the first address of the guard page.
std::size_t guardedPageSize()
{
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

GuardedBytes::GuardedBytes(const std::vector<uint8_t>& bytes)
{
    const std::size_t page = guardedPageSize();
    const std::size_t dataPages = guardedDataPages(bytes.size(), page);
    mapped = (dataPages + 1) * page;
    base = static_cast<uint8_t*>(mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    mprotect(base + dataPages * page, page, PROT_NONE);
    // Counted back from the guard page, so start is usually not page aligned: with 4096-byte
    // pages, 10 bytes begin at offset 4086 of their page.
    start = base + dataPages * page - bytes.size();
    if (!bytes.empty())
        std::memcpy(start, bytes.data(), bytes.size());
    length = bytes.size();
}

GuardedBytes::~GuardedBytes()
{
    munmap(base, mapped);
}
