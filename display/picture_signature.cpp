// The fingerprint is 64-bit FNV-1a over the bytes of every drawing call.
#include "display/picture_signature.h"

#include "base/frame_requests.h"
#include "base/kt_events.h"

namespace {

constexpr uint64_t fnvOffset = 14695981039346656037ull;
constexpr uint64_t fnvPrime = 1099511628211ull;

uint64_t signature = fnvOffset;
bool signingOnly = false;

} // namespace

void signDrawing(const void* bytes, std::size_t size)
{
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i)
        signature = (signature ^ byte[i]) * fnvPrime;
}

bool onlySigningDrawing()
{
    return signingOnly;
}

void startPictureSignature()
{
    signature = fnvOffset;
}

uint64_t pictureSignature()
{
    return signature;
}

uint64_t signLayers()
{
    const FrameRequests requests = currentFrameRequests();
    signingOnly = true;
    startPictureSignature();
    drawLayers();
    signingOnly = false;
    restoreFrameRequests(requests);
    return signature;
}
