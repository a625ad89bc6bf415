// The stock's record: its bytes and the checks they are read with.
#include "puzzle/stock_record.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Turns a stock record into bytes and back, accepting on reading just what writing would yield.
// Decoding checks the header before it touches the codes, then each code's text, then the rules
// that span the whole record. The first failure gives the reason and leaves the caller an empty
// record.
const char magic[4] = {'U', 'G', 'S', 'T'};

void putCode(std::vector<uint8_t>& bytes, const PuzzleCode& code)
{
    const std::string text = formatPuzzleCode(code);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// A code as this game writes it, and nothing else: the canonical text.
bool readCode(const uint8_t* at, PuzzleCode& code)
{
    const std::string text(reinterpret_cast<const char*>(at), stockCodeBytes);
    std::string reason;
    // Writing the parsed code out again and comparing turns down any other spelling the parser
    // might accept.
    return readPuzzleCode(text, code, reason) && formatPuzzleCode(code) == text;
}

// Numbers the pairs of kind and level without gaps, as checkCodes indexes its counters by them:
// with five levels, kind 1 at level 2 gets 1 * 5 + 2 = 7.
int slotOf(const PuzzleCode& code)
{
    return static_cast<int>(code.kind) * difficultyCount + static_cast<int>(code.difficulty);
}

bool listed(const std::vector<PuzzleCode>& codes, const PuzzleCode& code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Null when the codes fit together, otherwise the reason they don't.
const char* checkCodes(const StockRecord& record)
{
    int perSlot[stockKindCount * difficultyCount] = {};
    for (std::size_t i = 0; i < record.stocked.size(); ++i) {
        const PuzzleCode& code = record.stocked[i];
        if (++perSlot[slotOf(code)] > stockPerLevel)
            return "it holds more puzzles of one kind and level than the stock keeps";
        // Only the codes before this one are searched, since a search of the whole list would find
        // the code itself.
        if (std::find(record.stocked.begin(), record.stocked.begin() + static_cast<long>(i), code) !=
            record.stocked.begin() + static_cast<long>(i))
            return "it holds a puzzle twice";
        if (listed(record.used, code))
            return "it holds a puzzle that was handed out already";
    }
    return nullptr;
}

} // namespace

std::vector<uint8_t> encodeStockRecord(const StockRecord& record)
{
    std::vector<uint8_t> bytes(magic, magic + sizeof magic);
    bytes.push_back(stockRecordVersion);
    // Each count has a single byte, so neither list may pass 255 codes.
    bytes.push_back(static_cast<uint8_t>(record.stocked.size()));
    bytes.push_back(static_cast<uint8_t>(record.used.size()));
    for (const PuzzleCode& code : record.stocked)
        putCode(bytes, code);
    for (const PuzzleCode& code : record.used)
        putCode(bytes, code);
    return bytes;
}

bool decodeStockRecord(const uint8_t* bytes, std::size_t size, StockRecord& record, const char** problem)
{
    record = StockRecord();
    const char* refusal = nullptr;
    StockRecord read;
    // The size is tested first, so that the header bytes exist before they are read.
    if (size < stockHeaderBytes || std::memcmp(bytes, magic, sizeof magic) != 0)
        refusal = "it is not a puzzle stock";
    else if (bytes[4] != stockRecordVersion)
        refusal = "it is of an unknown version";
    else if (bytes[5] > stockCapacity || bytes[6] > stockUsedCapacity)
        refusal = "it holds more puzzles than the stock keeps";
    else if (size != stockHeaderBytes + (std::size_t{bytes[5]} + bytes[6]) * stockCodeBytes)
        refusal = "it is not of the size its counts give";
    else {
        // The size matches the counts by now (2 stocked and 1 used: 7 + 3 * 10 = 37 bytes), so the
        // walk ends exactly at the last byte.
        const uint8_t* at = bytes + stockHeaderBytes;
        for (std::size_t i = 0; i < std::size_t{bytes[5]} + bytes[6] && !refusal; ++i, at += stockCodeBytes) {
            PuzzleCode code;
            if (!readCode(at, code))
                refusal = "a puzzle code in it is not one this game writes";
            (i < bytes[5] ? read.stocked : read.used).push_back(code);
        }
        if (!refusal)
            refusal = checkCodes(read);
    }
    if (problem)
        *problem = refusal;
    if (!refusal)
        record = read;
    return refusal == nullptr;
}
