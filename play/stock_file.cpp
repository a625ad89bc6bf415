// Reading and writing the puzzle stock's file.
#include "play/stock_file.h"

#include "platform/state_files.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Loading maps each outcome of the size-limited read to a record, and whatever keeps an existing
// file from being used goes through one reporting function. Content or a file type that cannot be
// used also gets the file moved aside, while a failed read leaves it in place. Saving encodes the
// whole record first and hands it over in one write.
void refuse(const char* reason, bool setAside)
{
    const std::string file = stateFilePath(stockFileName);
    // The ".bad" name is mentioned only if the move succeeded; otherwise the shorter message is
    // printed.
    if (setAside && setStateFileAside(stockFileName))
        std::fprintf(stderr, "umbergrid: cannot use the puzzle stock \"%s\": %s; it is kept as \"%s.bad\" and the stock starts empty\n",
                     file.c_str(), reason, file.c_str());
    else
        std::fprintf(stderr, "umbergrid: cannot use the puzzle stock \"%s\": %s; the stock starts empty\n", file.c_str(),
                     reason);
}

} // namespace

StockRecord loadStockFile()
{
    std::vector<unsigned char> bytes;
    std::string why;
    StockRecord record;
    switch (readStateFile(stockFileName, stockRecordLongest, bytes, why)) {
    // No file is an ordinary case, so the empty record is returned without a message.
    case StateFileRead::Missing:
        return record;
    case StateFileRead::Failed:
        // A read failure proves nothing about the contents, so the file is not set aside.
        refuse(why.c_str(), false);
        return record;
    case StateFileRead::NotAFile:
        refuse(why.c_str(), true);
        return record;
    case StateFileRead::TooLong:
        refuse("it is larger than any stock can be", true);
        return record;
    case StateFileRead::Read:
        break;
    }
    const char* problem = nullptr;
    if (!decodeStockRecord(bytes.data(), bytes.size(), record, &problem))
        refuse(problem, true);
    return record;
}

bool saveStockFile(const StockRecord& record)
{
    const std::vector<uint8_t> bytes = encodeStockRecord(record);
    return writeStateFile(stockFileName, bytes.data(), bytes.size());
}
