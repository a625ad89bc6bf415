// Little-endian bytes for the saved game's record: a writer that appends,
// a reader that never reads past the end (it reports running short
// instead), and the CRC-32 that seals the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct ByteWriter {
    std::vector<uint8_t> data;

    void bytes(const void* from, std::size_t count);
    void u8(uint8_t value) { data.push_back(value); }
    void s8(int8_t value) { data.push_back(static_cast<uint8_t>(value)); }
    void u16(uint16_t value);
    void u32(uint32_t value);
};

class ByteReader {
public:
    ByteReader(const uint8_t* data, std::size_t size) : at(data), left(size) {}

    // Each gives 0 once the bytes have run out, and ranShort() tells.
    uint8_t u8();
    int8_t s8() { return static_cast<int8_t>(u8()); }
    uint16_t u16();
    uint32_t u32();
    bool ranShort() const { return failed; }
    std::size_t remaining() const { return left; }

private:
    const uint8_t* at;
    std::size_t left;
    bool failed = false;
};

// The CRC-32 of IEEE 802.3 (as zlib and PNG compute it).
uint32_t checksum32(const uint8_t* data, std::size_t size);
