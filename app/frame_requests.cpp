// The bookkeeping of frames on demand: one flag, the earliest timed request
// and one watched value.
#include "app/frame_requests.h"

#include <cmath>

namespace {

FrameRequests requests;

// A request is met from a little before its moment: the screens work out
// their moments in single precision, and a frame drawn a moment too early
// only costs one more frame (its drawing asks again), while one drawn too
// late would have shown a stale picture.
float earliestMoment(float seconds)
{
    constexpr float slackSeconds = 0.001f;
    return std::nextafter(std::nextafter(seconds - slackSeconds, 0.0f), 0.0f);
}

} // namespace

void markPictureChanged()
{
    requests.changed = true;
}

void requestFrameAt(float seconds)
{
    float moment = earliestMoment(seconds);
    if (!requests.hasRequest || moment < requests.earliest) {
        requests.earliest = moment;
        requests.hasRequest = true;
    }
}

void watchPictureValue(const uint32_t* value)
{
    requests.watched = value;
    if (value)
        requests.watchedWhenDrawn = *value;
}

bool frameWanted(float now)
{
    return requests.changed || (requests.hasRequest && now >= requests.earliest) ||
           (requests.watched && *requests.watched != requests.watchedWhenDrawn);
}

void startDrawnFrame()
{
    requests.changed = false;
    requests.hasRequest = false;
    if (requests.watched)
        requests.watchedWhenDrawn = *requests.watched;
}

FrameRequests currentFrameRequests()
{
    return requests;
}

void restoreFrameRequests(const FrameRequests& saved)
{
    requests = saved;
}
