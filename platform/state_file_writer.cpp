// The state file's writing thread: it sleeps until a request waits, carries
// out the newest one, and tells whoever waits for it when all is done.
#include "platform/state_file_writer.h"

#include "platform/state_files.h"

#include <utility>

StateFileWriter::StateFileWriter(const char* fileName) : name(fileName) {}

StateFileWriter::~StateFileWriter()
{
    {
        std::unique_lock<std::mutex> guard(lock);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable())
        worker.join();
}

void StateFileWriter::replace(std::vector<uint8_t> bytes)
{
    ask(Request::Replace, std::move(bytes));
}

void StateFileWriter::remove()
{
    ask(Request::Remove, std::vector<uint8_t>());
}

void StateFileWriter::finish()
{
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return pending == Request::None && !busy; });
}

void StateFileWriter::ask(Request request, std::vector<uint8_t> bytes)
{
    {
        std::unique_lock<std::mutex> guard(lock);
        pending = request;
        pendingBytes = std::move(bytes);
        if (!worker.joinable())
            worker = std::thread(&StateFileWriter::work, this);
    }
    changed.notify_all();
}

bool StateFileWriter::newFailure(std::string& file, std::string& reason)
{
    std::unique_lock<std::mutex> guard(lock);
    if (!failureUntold)
        return false;
    failureUntold = false;
    file = failedFile;
    reason = failureReason;
    return true;
}

// A request still waiting when the writer is destroyed is carried out
// first: nothing asked for is lost.
void StateFileWriter::work()
{
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return pending != Request::None || stopping; });
        if (pending == Request::None)
            return;
        const Request request = pending;
        const std::vector<uint8_t> bytes = std::move(pendingBytes);
        pending = Request::None;
        busy = true;
        guard.unlock();
        // A save that keeps failing (a full disk, a read-only folder) is
        // reported once, not at every click, until one succeeds again.
        std::string reason;
        bool saved = true;
        if (request == Request::Replace)
            saved = writeStateFile(name.c_str(), bytes.data(), bytes.size(), !failing, &reason);
        else
            removeStateFile(name.c_str());
        // The file as saved before a run of failures is marked older than
        // the game until a save succeeds (or the file goes).
        if (!saved && !failing)
            olderMarked = markStateFileOlder(name.c_str()) || olderMarked;
        else if (saved && olderMarked)
            olderMarked = !removeOlderStateFile(name.c_str());
        const bool failedAnew = !saved && !failing;
        if (request == Request::Replace)
            failing = !saved;
        guard.lock();
        if (failedAnew) {
            failureUntold = true;
            failedFile = stateFilePath(name.c_str());
            failureReason = reason;
        }
        busy = false;
        changed.notify_all();
    }
}
