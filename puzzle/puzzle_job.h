// A puzzle made on a thread of its own, so that whoever waits for it (the
// window's loop) goes on meanwhile: started with a code and the function
// that makes the code's puzzle, watched while it searches (how many puzzles
// it has tried), and taken once done. Stopping asks the search to end and
// waits for the thread; a job is stopped when it goes.
#pragma once

#include "puzzle/puzzle_code.h"
#include "puzzle/puzzle_generator.h"
#include "puzzle/puzzle_model.h"

#include <atomic>
#include <functional>
#include <thread>

class PuzzleJob {
public:
    // Makes the code's puzzle on the model, counting in the watch and
    // ending early (false) when it asks to stop: generateFromCode, or a
    // stand-in of the tests.
    using Maker = std::function<bool(const PuzzleCode&, PuzzleModel&, GenerationWatch&)>;

    PuzzleJob() = default;
    ~PuzzleJob();
    PuzzleJob(const PuzzleJob&) = delete;
    PuzzleJob& operator=(const PuzzleJob&) = delete;

    // Stops the job before (if any), then makes the code's puzzle with the
    // maker on a new thread.
    void start(const PuzzleCode& code, Maker maker);
    // Asks the search to end and waits until its thread has; the job then
    // has nothing. Nothing happens without a job.
    void stop();

    // A job was started and not yet taken or stopped.
    bool running() const { return worker.joinable(); }
    // The puzzle is made (or the maker gave up): take() does not wait.
    bool done() const { return finished.load(std::memory_order_acquire); }
    // The puzzles given up so far in the search.
    int tried() const { return watch.tried.load(std::memory_order_relaxed); }
    // Waits for the thread and hands over what it made: false when the
    // maker gave up. The job then has nothing.
    bool take(PuzzleModel& made, PuzzleCode& code);

private:
    PuzzleCode jobCode;
    PuzzleModel model;
    GenerationWatch watch;
    bool made = false;
    std::atomic<bool> finished{false};
    std::thread worker;
};
