// The bookkeeping of frames on demand: one flag, the earliest timed request
// of the whole picture, of areas of it and of layers' frame work, and one
// watched value.
#include "base/frame_requests.h"

#include <cmath>

namespace {

FrameRequests requests;

// A request is met from a little before its moment: the screens work out
// their moments in single precision, and a frame drawn a moment too early
// only costs one more frame (its drawing asks again), while one drawn too
// late would have shown a stale picture.
constexpr float slackSeconds = 0.001f;

float earliestMoment(float seconds)
{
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

void requestAreaFrameAt(float seconds, const KtRect& area)
{
    float moment = earliestMoment(seconds);
    if (!requests.hasAreaRequest) {
        requests.earliestArea = moment;
        requests.area = area;
        requests.hasAreaRequest = true;
        return;
    }
    if (moment < requests.earliestArea)
        requests.earliestArea = moment;
    requests.area = requests.area.united(area);
}

void requestFrameWorkAt(float seconds)
{
    float moment = earliestMoment(seconds);
    if (!requests.hasWork || moment < requests.earliestWork) {
        requests.earliestWork = moment;
        requests.hasWork = true;
    }
}

void startFrameWork()
{
    requests.hasWork = false;
}

void watchPictureValue(const uint32_t* value)
{
    requests.watched = value;
    if (value)
        requests.watchedWhenDrawn = *value;
}

namespace {

bool wholePictureWanted(float now)
{
    return requests.changed || (requests.hasRequest && now >= requests.earliest) ||
           (requests.watched && *requests.watched != requests.watchedWhenDrawn);
}

bool areaWanted(float now)
{
    return requests.hasAreaRequest && now >= requests.earliestArea;
}

} // namespace

bool frameWanted(float now)
{
    return wholePictureWanted(now) || areaWanted(now);
}

bool frameRunWanted(float now)
{
    return frameWanted(now) || (requests.hasWork && now >= requests.earliestWork);
}

bool nextRequestedMoment(float& moment)
{
    bool found = false;
    auto consider = [&](bool has, float at) {
        if (has && (!found || at < moment)) {
            moment = at;
            found = true;
        }
    };
    consider(requests.hasRequest, requests.earliest);
    consider(requests.hasAreaRequest, requests.earliestArea);
    consider(requests.hasWork, requests.earliestWork);
    // A wait ends a little after the moment asked for, not before it: a
    // frame of a moment too early would find nothing changed yet.
    if (found)
        moment += 2.0f * slackSeconds;
    return found;
}

bool frameChangesOnlyIn(float now, KtRect& area)
{
    if (wholePictureWanted(now) || !areaWanted(now))
        return false;
    area = requests.area;
    return true;
}

void startDrawnFrame()
{
    requests.changed = false;
    requests.hasRequest = false;
    requests.hasAreaRequest = false;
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
