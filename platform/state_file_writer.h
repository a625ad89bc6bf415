// One file of the state folder saved on a thread of its own, so that the
// game never waits for the disk: each request replaces the one still
// waiting (the newest content wins, a removal included), and the file is
// written as writeStateFile writes it, atomically. A failure is reported
// once until a save succeeds again, on the standard error stream and to
// whoever asks for it (the game tells the player); meanwhile the file as
// saved before is marked older than the game (see markStateFileOlder).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class StateFileWriter {
public:
    explicit StateFileWriter(const char* fileName);
    // Finishes what was asked, then ends the thread.
    ~StateFileWriter();
    StateFileWriter(const StateFileWriter&) = delete;
    StateFileWriter& operator=(const StateFileWriter&) = delete;

    // The file is to hold these bytes.
    void replace(std::vector<uint8_t> bytes);
    // The file is to be gone.
    void remove();
    // Returns once every request made so far is done.
    void finish();
    // True once for every run of failing saves (a full disk, a read-only
    // folder), after its first failure: where and why. A save that succeeds
    // ends the run; the next failure is news again.
    bool newFailure(std::string& file, std::string& reason);

private:
    enum class Request { None, Replace, Remove };

    void ask(Request request, std::vector<uint8_t> bytes);
    void work();

    const std::string name;
    std::mutex lock;
    std::condition_variable changed;
    Request pending = Request::None;
    std::vector<uint8_t> pendingBytes;
    bool busy = false;     // a request is being carried out
    bool stopping = false;
    bool failing = false;  // the last save failed and was reported (worker only)
    bool olderMarked = false; // the file was marked older than the game (worker only)
    bool failureUntold = false; // the failure below is news to newFailure
    std::string failedFile, failureReason;
    std::thread worker;    // started with the first request
};
