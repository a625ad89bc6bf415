// The puzzle stock's file in the state folder: read bounded and checked (a
// file that cannot be used is set aside as ".bad", said in one line on the
// standard error stream, and the stock starts empty), and written
// atomically.
#pragma once

#include "puzzle/stock_record.h"

constexpr const char* stockFileName = "puzzle-stock";

// The stored record; empty when there is none or it is refused.
StockRecord loadStockFile();
// Replaces the file; false (said on the standard error stream) when it
// could not be, the file then holding what it held.
bool saveStockFile(const StockRecord& record);
