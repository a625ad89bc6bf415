// Bytes placed so that they end right before a page the process may not
// read: a reader that goes one byte past their end stops the test with a
// fault, on every system the tests are built for (the build picks the
// source that fits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class GuardedBytes {
public:
    explicit GuardedBytes(const std::vector<uint8_t>& bytes);
    ~GuardedBytes();
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    const uint8_t* data() const { return start; }
    std::size_t size() const { return length; }

private:
    uint8_t* base = nullptr;
    uint8_t* start = nullptr;
    std::size_t mapped = 0;
    std::size_t length = 0;
};

// The system's page size, and the whole pages the bytes and the guard page
// after them take.
std::size_t guardedPageSize();
inline std::size_t guardedDataPages(std::size_t count, std::size_t page)
{
    return (count + page - 1) / page + 1;
}
