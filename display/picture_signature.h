// A cheap fingerprint of the picture: every drawing call (a part of a
// sprite, a run of glyphs, a flat rectangle) adds what it was asked to draw
// and where, so two passes over the layers with one fingerprint draw the
// same pixels. A pointer move is judged by it: the layers are drawn once
// only to sign, touching no GL, and a frame is drawn only when the
// fingerprint differs from the one of the frame presented last.
#pragma once

#include <cstddef>
#include <cstdint>

// Adds bytes to the fingerprint being made.
void signDrawing(const void* bytes, std::size_t size);

template <typename Value>
void signDrawingOf(const Value& value)
{
    signDrawing(&value, sizeof value);
}

// While the layers are drawn only to sign: drawing calls sign, then return
// without touching GL.
bool onlySigningDrawing();

// Starts a fresh fingerprint.
void startPictureSignature();
// The fingerprint of what was drawn since it started.
uint64_t pictureSignature();

// Draws every layer only to sign and gives the fingerprint; the frame
// requests made while drawing are left as they were.
uint64_t signLayers();
