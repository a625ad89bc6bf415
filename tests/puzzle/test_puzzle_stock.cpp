// The puzzle stock: its record read back as written and refused whenever it
// is not what this game writes; the stock topped up with fresh codes, none
// handed out lately, their puzzles made in the background exactly as their
// codes make them; a puzzle taken once is never offered again.
#include "base/utilities.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_stock.h"
#include "puzzle/stock_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Exercises the stock at two levels: its record as bytes, through encodeStockRecord and
// decodeStockRecord, and a live PuzzleStock that works on its codes in the background. Most
// refused records are sampleRecord damaged in one way. The stock tests fill a stock by topUp or
// restore, call waitUntilMade before they count or take finished puzzles, and compare what comes
// out with generateFromCode run on the calling thread. Two of them replace the maker, and do so
// before topUp or restore sets it to work.
PuzzleCode codeOf(PuzzleKind kind, Difficulty level, uint32_t seed)
{
    PuzzleCode code;
    code.kind = kind;
    code.difficulty = level;
    code.seed = seed;
    return code;
}

bool sameCodes(const std::vector<PuzzleCode>& a, const std::vector<PuzzleCode>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool contains(const std::vector<PuzzleCode>& codes, const PuzzleCode& code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Holds one stocked code per kind and level, so a take by kind and level can give only that code,
// and a second copy of one still keeps within its level's limit. The last code uses
// largestCodeSeed to try the upper end, and the used code differs from the first stocked one in
// its seed alone.
StockRecord sampleRecord()
{
    StockRecord record;
    record.stocked = {codeOf(PuzzleKind::Classic, Difficulty::Easy, 1), codeOf(PuzzleKind::Random, Difficulty::Extreme, 77),
                      codeOf(PuzzleKind::Chaos, Difficulty::Expert, largestCodeSeed)};
    record.used = {codeOf(PuzzleKind::Classic, Difficulty::Easy, 2)};
    return record;
}

TEST(StockRecord, IsReadBackAsWrittenEmptyAndFull)
{
    StockRecord full;
    for (int kind = 0; kind < stockKindCount; ++kind)
        for (int level = 0; level < difficultyCount; ++level)
            for (int n = 0; n < stockPerLevel; ++n) {
                // Kind 2, level 3, n 1 gives seed 231 and its used twin 5231, so no code is both
                // stocked and used, which the decoder would refuse.
                const uint32_t seed = static_cast<uint32_t>(100 * kind + 10 * level + n);
                full.stocked.push_back(codeOf(static_cast<PuzzleKind>(kind), static_cast<Difficulty>(level), seed));
                full.used.push_back(codeOf(static_cast<PuzzleKind>(kind), static_cast<Difficulty>(level), seed + 5000));
            }
    for (const StockRecord& record : {StockRecord(), sampleRecord(), full}) {
        const std::vector<uint8_t> bytes = encodeStockRecord(record);
        StockRecord back;
        // Starts as a text, so that the check for null below proves the decoder clears it on
        // success.
        const char* problem = "unset";
        ASSERT_TRUE(decodeStockRecord(bytes.data(), bytes.size(), back, &problem)) << problem;
        EXPECT_EQ(problem, nullptr);
        EXPECT_TRUE(sameCodes(back.stocked, record.stocked));
        EXPECT_TRUE(sameCodes(back.used, record.used));
    }
    EXPECT_EQ(encodeStockRecord(full).size(), stockRecordLongest);
}

struct RefusedStock {
    const char* what;
    // A plain function, called when its case runs; the lambdas capture nothing, which is what lets
    // them convert to it.
    std::vector<uint8_t> (*bytes)();
    const char* problem;
};

std::vector<uint8_t> sampleBytes() { return encodeStockRecord(sampleRecord()); }

// In these bytes index 4 holds the version, 5 the stocked count and 6 the used count; the codes
// follow as text from stockHeaderBytes on. The reasons also fix the order of the checks: a count
// raised past its limit makes the size wrong too, yet the limit is what must be reported.
const RefusedStock refusedStocks[] = {
    {"empty", [] { return std::vector<uint8_t>(); }, "it is not a puzzle stock"},
    {"header cut short", [] { auto b = sampleBytes(); b.resize(6); return b; }, "it is not a puzzle stock"},
    {"another file's start", [] { auto b = sampleBytes(); b[0] = 'X'; return b; }, "it is not a puzzle stock"},
    {"a later version", [] { auto b = sampleBytes(); b[4] = 2; return b; }, "it is of an unknown version"},
    {"more stocked than kept", [] { auto b = sampleBytes(); b[5] = stockCapacity + 1; return b; },
     "it holds more puzzles than the stock keeps"},
    {"more used than kept", [] { auto b = sampleBytes(); b[6] = 255; return b; },
     "it holds more puzzles than the stock keeps"},
    {"a code cut off", [] { auto b = sampleBytes(); b.pop_back(); return b; }, "it is not of the size its counts give"},
    {"a byte more", [] { auto b = sampleBytes(); b.push_back('0'); return b; }, "it is not of the size its counts give"},
    {"a mistyped code", [] { auto b = sampleBytes(); b[stockHeaderBytes] = b[stockHeaderBytes] == 'A' ? 'B' : 'A'; return b; },
     "a puzzle code in it is not one this game writes"},
    {"a code in lower case", [] { auto b = sampleBytes(); for (std::size_t i = 0; i < stockCodeBytes; ++i) b[stockHeaderBytes + i] = static_cast<uint8_t>(std::tolower(b[stockHeaderBytes + i])); return b; },
     "a puzzle code in it is not one this game writes"},
    {"a code without its hyphen", [] { auto b = sampleBytes(); b[stockHeaderBytes + 4] = ' '; return b; },
     "a puzzle code in it is not one this game writes"},
    {"four of one kind and level",
     [] {
         StockRecord r;
         for (uint32_t s = 0; s < stockPerLevel + 1; ++s)
             r.stocked.push_back(codeOf(PuzzleKind::Random, Difficulty::Hard, s));
         return encodeStockRecord(r);
     },
     "it holds more puzzles of one kind and level than the stock keeps"},
    {"a code twice",
     [] {
         // The copied code is the sample's only Random Extreme, so two of it stay within the limit
         // of three and just the repeat is at fault.
         StockRecord r = sampleRecord();
         r.stocked.push_back(r.stocked[1]);
         return encodeStockRecord(r);
     },
     "it holds a puzzle twice"},
    {"a used code stocked",
     [] {
         StockRecord r = sampleRecord();
         r.used.push_back(r.stocked[2]);
         return encodeStockRecord(r);
     },
     "it holds a puzzle that was handed out already"},
};

TEST(StockRecord, ARecordThisGameWouldNotWriteIsRefusedWithItsReasonAndReadsEmpty)
{
    for (const RefusedStock& refused : refusedStocks) {
        SCOPED_TRACE(refused.what);
        const std::vector<uint8_t> bytes = refused.bytes();
        // Filled beforehand, so the emptiness checked below must come from the decoder dropping
        // what the record held.
        StockRecord record = sampleRecord();
        const char* problem = nullptr;
        EXPECT_FALSE(decodeStockRecord(bytes.data(), bytes.size(), record, &problem));
        EXPECT_STREQ(problem, refused.problem);
        EXPECT_TRUE(record.stocked.empty() && record.used.empty());
    }
}

bool samePuzzle(const PuzzleModel& a, const PuzzleModel& b)
{
    return std::memcmp(a.zones, b.zones, sizeof a.zones) == 0 &&
           std::memcmp(a.solution, b.solution, sizeof a.solution) == 0 &&
           std::memcmp(a.givens, b.givens, sizeof a.givens) == 0;
}

// Topped up, every kind and level holds its three, all different; each
// puzzle taken is its code's own, taken once: the same kind and level gives
// another, and the codes taken are the used ones, never stocked again.
TEST(PuzzleStock, TopsUpEveryKindAndLevelAndHandsEachPuzzleOutOnceAsItsCodeMakesIt)
{
    seedRandom(31);
    PuzzleStock stock;
    EXPECT_TRUE(stock.topUp());
    EXPECT_FALSE(stock.topUp()) << "a full stock took more";
    stock.waitUntilMade();
    StockRecord record = stock.record();
    ASSERT_EQ(record.stocked.size(), stockCapacity);
    for (std::size_t i = 0; i < record.stocked.size(); ++i)
        EXPECT_FALSE(std::find(record.stocked.begin() + static_cast<long>(i) + 1, record.stocked.end(),
                               record.stocked[i]) != record.stocked.end());
    std::vector<PuzzleCode> taken;
    for (int kind = 0; kind < stockKindCount; ++kind)
        for (int level = 0; level < difficultyCount; ++level) {
            const PuzzleKind k = static_cast<PuzzleKind>(kind);
            const Difficulty l = static_cast<Difficulty>(level);
            EXPECT_EQ(stock.made(k, l), stockPerLevel);
            for (int n = 0; n < stockPerLevel; ++n) {
                PuzzleCode code;
                PuzzleModel made, fromCode;
                ASSERT_TRUE(stock.take(k, l, code, made));
                EXPECT_TRUE(code.kind == k && code.difficulty == l);
                EXPECT_FALSE(contains(taken, code)) << formatPuzzleCode(code) << " offered twice";
                generateFromCode(code, fromCode);
                EXPECT_TRUE(samePuzzle(made, fromCode)) << formatPuzzleCode(code) << " is not its code's puzzle";
                taken.push_back(code);
            }
            // The loop above has emptied this kind and level, and taking does not fill it up again
            // by itself, so one more take has nothing to give.
            PuzzleCode code;
            PuzzleModel made;
            EXPECT_FALSE(stock.take(k, l, code, made)) << "an empty kind and level gave a puzzle";
        }
    // Compared place by place: the used list must keep the codes in the order they were taken.
    EXPECT_TRUE(sameCodes(stock.record().used, taken));
    EXPECT_TRUE(stock.record().stocked.empty());
}

// The fresh codes a top-up draws from the sequence, drawn again: the used
// ones are passed over.
TEST(PuzzleStock, NeverStocksACodeHandedOutLately)
{
    seedRandom(8);
    PuzzleStock first([] {});
    // Reports success at once without touching the model: just the codes drawn matter here, so no
    // time goes into searching.
    first.maker = [](const PuzzleCode&, PuzzleModel&, GenerationWatch&) { return true; };
    first.topUp();
    const StockRecord drawn = first.record();
    first.stop();

    // The same seed replays the draws, so second meets first's codes again; those listed as used
    // must be passed over and others drawn until the stock is full, as the size check at the end
    // asks.
    seedRandom(8);
    StockRecord handedOut;
    handedOut.used.assign(drawn.stocked.begin(), drawn.stocked.begin() + stockUsedCapacity);
    PuzzleStock second;
    second.maker = first.maker;
    second.restore(handedOut);
    second.topUp();
    for (const PuzzleCode& code : second.record().stocked)
        EXPECT_FALSE(contains(handedOut.used, code)) << formatPuzzleCode(code) << " was handed out already";
    EXPECT_EQ(second.record().stocked.size(), stockCapacity);
}

TEST(PuzzleStock, ARestoredStockMakesItsCodesPuzzlesAgain)
{
    PuzzleStock stock;
    stock.restore(sampleRecord());
    stock.waitUntilMade();
    EXPECT_TRUE(sameCodes(stock.record().stocked, sampleRecord().stocked));
    // Checked before the loop below, because each take adds its code to the used ones.
    EXPECT_TRUE(sameCodes(stock.record().used, sampleRecord().used));
    for (const PuzzleCode& code : sampleRecord().stocked) {
        PuzzleCode taken;
        PuzzleModel made, fromCode;
        ASSERT_TRUE(stock.take(code.kind, code.difficulty, taken, made));
        EXPECT_TRUE(taken == code);
        generateFromCode(code, fromCode);
        EXPECT_TRUE(samePuzzle(made, fromCode));
    }
}

TEST(PuzzleStock, StoppingEndsASearchUnderWayAndKeepsTheCodes)
{
    // Set by the maker in the background and read here, hence atomic; declared before stock so
    // that it outlives the stock, whose maker refers to it.
    std::atomic<bool> searching{false};
    PuzzleStock stock;
    stock.maker = [&](const PuzzleCode&, PuzzleModel&, GenerationWatch& watch) {
        searching = true;
        // Ends only once a stop is asked, so a stop() that did not raise the flag would leave this
        // search running.
        while (!watch.stopAsked.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return false;
    };
    stock.restore(sampleRecord());
    // Without this wait stop() could come before a search has begun, and the test would not show
    // one being ended.
    while (!searching)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto before = std::chrono::steady_clock::now();
    stock.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_TRUE(sameCodes(stock.record().stocked, sampleRecord().stocked));
    // A search that ended with false counts as no puzzle made, though its code is still in the
    // record.
    EXPECT_EQ(stock.made(PuzzleKind::Classic, Difficulty::Easy), 0);
}

} // namespace
