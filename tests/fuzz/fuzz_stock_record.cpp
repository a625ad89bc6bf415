// Fuzz target: the puzzle stock's record read from any bytes. A record that
// reads keeps the stock's bounds and writes back to exactly the bytes it
// was read from; one that does not reads empty and gives a reason.
#include "puzzle/stock_record.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    StockRecord record;
    const char* problem = nullptr;
    if (!decodeStockRecord(data, size, record, &problem)) {
        check(problem != nullptr && record.stocked.empty() && record.used.empty());
        return 0;
    }
    check(problem == nullptr);
    check(record.stocked.size() <= stockCapacity && record.used.size() <= stockUsedCapacity);
    for (const PuzzleCode& code : record.stocked)
        check(code.seed <= largestCodeSeed && isDifficulty(static_cast<int>(code.difficulty)));
    const std::vector<uint8_t> again = encodeStockRecord(record);
    check(again.size() == size && std::memcmp(again.data(), data, size) == 0);
    return 0;
}
