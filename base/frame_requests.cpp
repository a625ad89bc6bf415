// The bookkeeping of frames on demand: one flag, the earliest timed request
// of the whole picture and of areas of it, and one watched value.
#include "base/frame_requests.h"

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
