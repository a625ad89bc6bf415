// A cheap fingerprint of the picture: every drawing call (a part of a
// sprite, a run of glyphs, a flat rectangle) is recorded as a hash of what
// it was asked to draw, with the client rectangle its pixels lie in. Two
// passes over the layers with the same records draw the same pixels, and
// where the records differ, the pixels can differ only inside the
// rectangles of the differing calls. A pointer move is judged by it: the
// layers are drawn once only to record, touching no GL, and a frame is drawn
// only where the records differ from those of the frame presented last.
#pragma once

#include "base/kt_types.h"

#include <cstddef>
#include <cstdint>

// The hash of one drawing call, made of its numbers.
class DrawingCall {
public:
    DrawingCall& addBytes(const void* bytes, std::size_t size);
    template <typename Value>
    DrawingCall& add(const Value& value)
    {
        return addBytes(&value, sizeof value);
    }
    uint64_t hash() const { return value; }

private:
    uint64_t value = 14695981039346656037ull; // 64-bit FNV-1a
};

// Records the call with the client rectangle its pixels lie in, while a
// pass over the layers records (drawing outside one records nothing).
// Answers whether the layers are drawn only to record: the call then
// returns without touching GL.
bool recordDrawingCall(const DrawingCall& call, const KtRect& bounds);

// Starts the records of a pass over the layers.
void startPictureRecords();
// The pass just made drew a frame that is presented: its records are the
// ones later passes are compared with. Recording stops.
void keepPresentedRecords();

// Draws every layer only to record (the frame requests made while drawing
// are left as they were) and compares with the frame presented last:
// false when they draw the same; otherwise true with the client area that
// holds every pixel that may differ.
bool layersDrawOtherwise(KtRect& area);
