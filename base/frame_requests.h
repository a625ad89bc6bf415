// Frames on demand: what the main loop needs to know to draw a due frame
// only when the picture may differ from the last frame drawn. Handling a
// message and changing the layer stack mark the picture as changed; a
// watched value (the application's state) that differs from what it was at
// the last drawn frame does too; and layers whose pictures change with time
// ask for a frame at the moment they change, of the whole picture or of
// one area of it. A frame runs at all only when one of these, or work a
// layer's onFrame asked for, is due: between them the loop sleeps.
#pragma once

#include "base/kt_types.h"

#include <cstdint>

// The picture may differ from the last frame drawn: the next due frame is
// drawn.
void markPictureChanged();

// The picture changes by itself at this getSeconds() moment (a clock's next
// second, a blink's next edge): the first frame due then or later is drawn.
// Every request is forgotten when a frame is drawn, so a picture that keeps
// changing asks again while it draws.
void requestFrameAt(float seconds);

// The picture changes by itself at this moment, but only inside the area
// (client coordinates): when nothing else is due, the frame may redraw just
// that area and keep the rest of the last frame. Forgotten like any request.
void requestAreaFrameAt(float seconds, const KtRect& area);

// A layer's onFrame has work at this getSeconds() moment (a timer running
// out, a held key's next repeat): the first frame due then or later runs,
// drawn or not. Every such request is forgotten when a frame runs, so a
// layer with work at every frame asks again from each onFrame. A loop with
// no message, no change, no request and no work due runs no frames at all.
void requestFrameWorkAt(float seconds);

// A frame is about to run every layer's onFrame: the work asked for so far
// is met.
void startFrameWork();

// Whether a frame must run at this moment: a change of the picture, a
// request of it or of an area, or work, due now.
bool frameRunWanted(float now);

// When a wait for the earliest request or work waiting should end (a little
// after its moment); false when none waits.
bool nextRequestedMoment(float& moment);

// A value whose every change shows on screen; null stops watching.
void watchPictureValue(const uint32_t* value);

// Whether a frame due at this moment must be drawn.
bool frameWanted(float now);

// Whether a frame wanted at this moment changes only inside the area given
// back: no message, layer change, watched value or whole-picture request is
// behind it, only area requests (the union of them all).
bool frameChangesOnlyIn(float now, KtRect& area);

// A frame is about to be drawn: the requests so far are met and the watched
// value's present content becomes the one drawn.
void startDrawnFrame();

// Everything the requests hold, so that a frame drawn only to be checked
// (never presented) can leave them as they were.
struct FrameRequests {
    bool changed = true; // nothing drawn yet
    float earliest = 0.0f;
    bool hasRequest = false;
    float earliestArea = 0.0f;
    bool hasAreaRequest = false;
    KtRect area; // the union of the areas asked for
    float earliestWork = 0.0f;
    bool hasWork = false;
    const uint32_t* watched = nullptr;
    uint32_t watchedWhenDrawn = 0;
};
FrameRequests currentFrameRequests();
void restoreFrameRequests(const FrameRequests& requests);
