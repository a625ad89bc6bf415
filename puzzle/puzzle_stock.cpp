// The stock of ready puzzles: the codes, their puzzles made one after
// another by the stock's thread, taking and topping up.
#include "puzzle/puzzle_stock.h"

#include <algorithm>

// Keeps a list of puzzle codes under one mutex, while a single thread, started on first need,
// makes their puzzles. restore() and topUp() enter codes without puzzles and wake that thread;
// take() hands out a made one and moves its code to the used list, which topUp() checks to avoid
// repeats. The condition variable serves both directions: new codes or a stop for the worker, a
// finished attempt for waitUntilMade().
PuzzleStock::PuzzleStock(std::function<void()> start) : threadStart(std::move(start)) {}

PuzzleStock::~PuzzleStock()
{
    stop();
}

void PuzzleStock::restore(const StockRecord& record)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        entries.clear();
        for (const PuzzleCode& code : record.stocked)
            entries.push_back(Entry{code, false, PuzzleModel()});
        used = record.used;
    }
    // Called after the guard's block has ended, since wakeWorker() locks the same mutex.
    wakeWorker();
}

bool PuzzleStock::topUp()
{
    bool added = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        for (int kind = 0; kind < stockKindCount; ++kind)
            for (int level = 0; level < difficultyCount; ++level) {
                const PuzzleKind k = static_cast<PuzzleKind>(kind);
                const Difficulty l = static_cast<Difficulty>(level);
                // Codes still waiting for their puzzle count too: with three wanted, one made and
                // one pending, a single code is added.
                while (count(k, l, false) < stockPerLevel) {
                    PuzzleCode code = newPuzzleCode(k, l);
                    while (known(code))
                        code = newPuzzleCode(k, l);
                    entries.push_back(Entry{code, false, PuzzleModel()});
                    added = true;
                }
            }
    }
    wakeWorker();
    return added;
}

bool PuzzleStock::take(PuzzleKind kind, Difficulty level, PuzzleCode& code, PuzzleModel& made)
{
    std::lock_guard<std::mutex> guard(lock);
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // An entry not made yet is passed over, so take() answers false instead of waiting for the
        // worker.
        if (!entry->made || entry->code.kind != kind || entry->code.difficulty != level)
            continue;
        // Code and model are copied out before the erase, which invalidates the iterator.
        code = entry->code;
        made = entry->model;
        entries.erase(entry);
        used.push_back(code);
        if (used.size() > stockUsedCapacity)
            used.erase(used.begin());
        return true;
    }
    return false;
}

int PuzzleStock::stocked(PuzzleKind kind, Difficulty level) const
{
    std::lock_guard<std::mutex> guard(lock);
    return count(kind, level, false);
}

int PuzzleStock::made(PuzzleKind kind, Difficulty level) const
{
    std::lock_guard<std::mutex> guard(lock);
    return count(kind, level, true);
}

void PuzzleStock::waitUntilMade()
{
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [&] {
        // An empty or fully made list is not enough: the worker may still be busy with a code that
        // a restore has dropped.
        return stopping || (!working && std::all_of(entries.begin(), entries.end(), [](const Entry& e) { return e.made; }));
    });
}

StockRecord PuzzleStock::record() const
{
    std::lock_guard<std::mutex> guard(lock);
    StockRecord record;
    for (const Entry& entry : entries)
        record.stocked.push_back(entry.code);
    record.used = used;
    return record;
}

void PuzzleStock::stop()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
        watch.stopAsked = true;
    }
    changed.notify_all();
    if (worker.joinable())
        worker.join();
}

void PuzzleStock::wakeWorker()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        // Tested under the lock that stop() sets it under, so no thread is started once stopping
        // is set.
        if (stopping)
            return;
        if (!worker.joinable())
            worker = std::thread([this] { work(); });
    }
    changed.notify_all();
}

// One puzzle at a time, the first code not made yet; the code is looked for
// again afterwards, since a take or a restore may have changed the stock
// meanwhile.
void PuzzleStock::work()
{
    if (threadStart)
        threadStart();
    std::unique_lock<std::mutex> guard(lock);
    while (true) {
        auto next = std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.made; });
        if (stopping)
            return;
        if (next == entries.end()) {
            // Waiting releases the lock and the entries may change, so the loop searches afresh; a
            // spurious wake-up is harmless too.
            changed.wait(guard);
            continue;
        }
        // A copy, because the entry may move or vanish while the lock is released.
        const PuzzleCode code = next->code;
        working = true;
        // Making a puzzle can take long; without the lock, take() and topUp() go on meanwhile.
        guard.unlock();
        PuzzleModel model;
        const bool done = maker(code, model, watch);
        guard.lock();
        working = false;
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.code == code; });
        // The puzzle is dropped if its code has left the list. After a failed attempt the entry
        // stays unmade and is picked again unless a stop was asked for.
        if (done && entry != entries.end() && !entry->made) {
            entry->model = model;
            entry->made = true;
        }
        changed.notify_all();
    }
}

bool PuzzleStock::known(const PuzzleCode& code) const
{
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.code == code; }) ||
           std::find(used.begin(), used.end(), code) != used.end();
}

int PuzzleStock::count(PuzzleKind kind, Difficulty level, bool madeOnly) const
{
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.code.kind == kind && e.code.difficulty == level && (e.made || !madeOnly);
    }));
}
