// What the GL context allows of a texture's size: the largest side, and
// whether a side must be a power of two. Pictures and the kept frame are cut
// into tiles by these answers: where any side is allowed (GL 2.0 and later,
// or ARB_texture_non_power_of_two) a picture up to the largest side is one
// texture, one texture change to draw; otherwise it is cut into power-of-two
// tiles, as GL 1.1 hardware needs.
#pragma once

#include <cstdint>

// Whether texture sides other than powers of two are allowed: asked of the
// current context the first time, then kept for the run. Without a context
// it answers false and asks again next time.
bool anyTextureSideAllowed();

// Which rule anyTextureSideAllowed follows: the context's answer, or one
// pinned by tests that check the other cut.
enum class TextureSides { AskTheContext, PowersOfTwoOnly, AnySide };
void pinTextureSides(TextureSides rule);

// Sets the bound texture's sampling as every tile is made: nearest, so
// pixels drawn at natural size come out exact, and clamped to the edge
// rather than repeated, since no drawn coordinate leaves the texture and
// llvmpipe samples clamped textures faster (a whole frame of the play
// screen: 18 ms of CPU repeated, 13 ms clamped).
void setTileSampling();

// The side of the next tile when n pixels are left to cover: n when any
// side is allowed, otherwise the largest power of two not above n (1 when
// n < 2); in both cases not above largest when largest is positive.
int32_t nextTileSide(int32_t n, int32_t largest);
