// The puzzle job: one thread per puzzle, joined when the puzzle is taken or
// the job stopped.
#include "puzzle/puzzle_job.h"

#include <utility>

// Runs one maker call at a time on a worker thread, and a joinable worker is what marks a job as
// present. The result fields are plain, not atomic, so start() joins the old thread before
// resetting them and take() joins before reading them.
PuzzleJob::~PuzzleJob()
{
    stop();
}

void PuzzleJob::start(const PuzzleCode& code, Maker maker)
{
    stop();
    jobCode = code;
    made = false;
    watch.tried.store(0, std::memory_order_relaxed);
    watch.stopAsked.store(false, std::memory_order_relaxed);
    finished.store(false, std::memory_order_relaxed);
    worker = std::thread([this, maker = std::move(maker)] {
        made = maker(jobCode, model, watch);
        finished.store(true, std::memory_order_release);
    });
}

void PuzzleJob::stop()
{
    if (!worker.joinable())
        return;
    watch.stopAsked.store(true, std::memory_order_relaxed);
    worker.join();
}

bool PuzzleJob::take(PuzzleModel& madeModel, PuzzleCode& code)
{
    if (!worker.joinable())
        return false;
    worker.join();
    madeModel = model;
    code = jobCode;
    return made;
}
