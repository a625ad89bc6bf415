// The guard page after the bytes, made with VirtualAlloc and VirtualProtect.
#include "tests/support/guarded_bytes.h"

#include <windows.h>

#include <cstring>

// Copies the bytes to the end of the committed, readable pages, so that data() + size() is the
// first address of the page without access.
std::size_t guardedPageSize()
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.dwPageSize;
}

GuardedBytes::GuardedBytes(const std::vector<uint8_t>& bytes)
{
    const std::size_t page = guardedPageSize();
    const std::size_t dataPages = guardedDataPages(bytes.size(), page);
    mapped = (dataPages + 1) * page;
    base = static_cast<uint8_t*>(VirtualAlloc(nullptr, mapped, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    // VirtualProtect fails without a place to store the old protection, even though it is not used
    // afterwards.
    DWORD before = 0;
    VirtualProtect(base + dataPages * page, page, PAGE_NOACCESS, &before);
    start = base + dataPages * page - bytes.size();
    if (!bytes.empty())
        std::memcpy(start, bytes.data(), bytes.size());
    length = bytes.size();
}

GuardedBytes::~GuardedBytes()
{
    // MEM_RELEASE needs a size of 0 and the address VirtualAlloc returned, which is why base is
    // kept apart from start.
    VirtualFree(base, 0, MEM_RELEASE);
}
