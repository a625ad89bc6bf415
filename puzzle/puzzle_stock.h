// The stock of ready puzzles: for every kind and level a few codes whose
// puzzles are made on a thread of its own while the game goes on, so that
// a new game finds its puzzle made. Fresh codes come from the calling
// thread's random sequence and are never one stocked already or handed out
// lately; a code always makes the same puzzle, so the codes alone are what
// the stock's record keeps, and a stock restored from it makes their
// puzzles again. Every call but the thread's own comes from one thread.
#pragma once

#include "puzzle/puzzle_job.h"
#include "puzzle/stock_record.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class PuzzleStock {
public:
    // threadStart runs first thing on the stock's thread (the game lowers
    // its priority there).
    explicit PuzzleStock(std::function<void()> threadStart = {});
    // Stops.
    ~PuzzleStock();
    PuzzleStock(const PuzzleStock&) = delete;
    PuzzleStock& operator=(const PuzzleStock&) = delete;

    // Starts over with the record's codes, their puzzles made again in the
    // background, in the record's order.
    void restore(const StockRecord& record);
    // Fills every kind and level up to stockPerLevel with fresh codes, their
    // puzzles made in the background; whether any was added.
    bool topUp();
    // A puzzle of the kind and level made already, taken out of the stock,
    // its code moved to the used ones. False when none is made yet.
    bool take(PuzzleKind kind, Difficulty level, PuzzleCode& code, PuzzleModel& made);
    // The puzzles of the kind and level stocked, and of those made.
    int stocked(PuzzleKind kind, Difficulty level) const;
    int made(PuzzleKind kind, Difficulty level) const;
    // Returns once every stocked puzzle is made (or the stock stopped).
    void waitUntilMade();
    // The codes stocked and used, for the record.
    StockRecord record() const;
    // Ends the search under way and the thread; the codes stay.
    void stop();

    // Makes a code's puzzle; the tests put in a stand-in.
    PuzzleJob::Maker maker = [](const PuzzleCode& code, PuzzleModel& model, GenerationWatch& watch) {
        return generateFromCode(code, model, &watch);
    };

private:
    struct Entry {
        PuzzleCode code;
        bool made = false;
        PuzzleModel model;
    };

    void wakeWorker();
    void work();
    bool known(const PuzzleCode& code) const;
    int count(PuzzleKind kind, Difficulty level, bool madeOnly) const;

    std::function<void()> threadStart;
    mutable std::mutex lock;
    std::condition_variable changed;
    std::vector<Entry> entries;
    std::vector<PuzzleCode> used;
    GenerationWatch watch;
    bool stopping = false;
    bool working = false; // the thread makes a puzzle
    std::thread worker;
};
