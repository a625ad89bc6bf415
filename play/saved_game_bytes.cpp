// Appending and reading little-endian values, and the CRC-32.
#include "play/saved_game_bytes.h"

#include <cstring>

// Wider values are built from single bytes, low byte first, so the record does not depend on the
// machine's byte order, and every wider read inherits u8's end check.
void ByteWriter::bytes(const void* from, std::size_t count)
{
    const auto* first = static_cast<const uint8_t*>(from);
    data.insert(data.end(), first, first + count);
}

void ByteWriter::u16(uint16_t value)
{
    u8(static_cast<uint8_t>(value));
    u8(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::u32(uint32_t value)
{
    u16(static_cast<uint16_t>(value));
    u16(static_cast<uint16_t>(value >> 16));
}

uint8_t ByteReader::u8()
{
    if (left == 0) {
        failed = true;
        return 0;
    }
    --left;
    return *at++;
}

uint16_t ByteReader::u16()
{
    // Read in its own statement, since the operands of | have no fixed order of evaluation.
    const uint16_t low = u8();
    return static_cast<uint16_t>(low | (u8() << 8));
}

uint32_t ByteReader::u32()
{
    const uint32_t low = u16();
    return low | (static_cast<uint32_t>(u16()) << 16);
}

uint32_t checksum32(const uint8_t* data, std::size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, which applies
        // the polynomial without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
