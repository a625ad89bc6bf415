// The records of two passes are compared as sequences: past their common
// beginning and common end, every call of either differs, and the area is
// the union of those calls' rectangles. A call added or left out (a
// highlight that comes and goes) so costs no more than one that changed.
#include "display/picture_signature.h"

#include "base/frame_requests.h"
#include "base/kt_events.h"

#include <algorithm>
#include <vector>

namespace {

struct CallRecord {
    uint64_t hash;
    KtRect bounds;
};

std::vector<CallRecord> records;   // of the pass under way or last made
std::vector<CallRecord> presented; // of the frame presented last
bool recording = false;            // a pass is under way: calls are recorded
bool recordingOnly = false;        // and drawn no further

constexpr uint64_t fnvPrime = 1099511628211ull;

// The union of the rectangles of records[from, to); empty stays empty.
void uniteBounds(const std::vector<CallRecord>& list, std::size_t from, std::size_t to, KtRect& area, bool& any)
{
    for (std::size_t i = from; i < to; ++i) {
        area = any ? area.united(list[i].bounds) : list[i].bounds;
        any = true;
    }
}

} // namespace

DrawingCall& DrawingCall::addBytes(const void* bytes, std::size_t size)
{
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i)
        value = (value ^ byte[i]) * fnvPrime;
    return *this;
}

bool recordDrawingCall(const DrawingCall& call, const KtRect& bounds)
{
    // Where it draws is part of what it draws.
    if (!recording)
        return false;
    DrawingCall placed = call;
    placed.add(bounds);
    records.push_back(CallRecord{placed.hash(), bounds});
    return recordingOnly;
}

void startPictureRecords()
{
    records.clear();
    recording = true;
}

void keepPresentedRecords()
{
    presented.swap(records);
    records.clear();
    recording = false;
}

bool layersDrawOtherwise(KtRect& area)
{
    const FrameRequests requests = currentFrameRequests();
    recordingOnly = true;
    startPictureRecords();
    drawLayers();
    recordingOnly = recording = false;
    restoreFrameRequests(requests);

    const std::size_t now = records.size(), before = presented.size();
    const std::size_t shorter = std::min(now, before);
    std::size_t head = 0;
    while (head < shorter && records[head].hash == presented[head].hash)
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && records[now - 1 - tail].hash == presented[before - 1 - tail].hash)
        ++tail;
    bool any = false;
    uniteBounds(records, head, now - tail, area, any);
    uniteBounds(presented, head, before - tail, area, any);
    return any;
}
