// The small value types every part of the game shares: an integer point, a
// half-open rectangle and a 0xAARRGGBB colour read as float channels.
#pragma once

#include <cstdint>

struct KtPoint {
    int32_t x = 0;
    int32_t y = 0;

    KtPoint() = default;
    constexpr KtPoint(int32_t px, int32_t py) : x(px), y(py) {}
    void set(int32_t px, int32_t py) { x = px; y = py; }
};

struct KtRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;

    KtRect() = default;
    constexpr KtRect(int32_t rx, int32_t ry, int32_t rw, int32_t rh) : x(rx), y(ry), w(rw), h(rh) {}

    constexpr int32_t right() const { return x + w; }
    constexpr int32_t bottom() const { return y + h; }

    KtRect& offset(int32_t dx, int32_t dy) { x += dx; y += dy; return *this; }
    KtRect& offset(KtPoint by) { return offset(by.x, by.y); }

    // Left and top edges inside, right and bottom edges outside.
    constexpr bool contains(int32_t px, int32_t py) const
    {
        return x <= px && px < x + w && y <= py && py < y + h;
    }
    constexpr bool contains(KtPoint p) const { return contains(p.x, p.y); }

    // The smallest rectangle holding both.
    KtRect united(const KtRect& other) const
    {
        const int32_t left = x < other.x ? x : other.x;
        const int32_t top = y < other.y ? y : other.y;
        const int32_t r = right() > other.right() ? right() : other.right();
        const int32_t b = bottom() > other.bottom() ? bottom() : other.bottom();
        return KtRect(left, top, r - left, b - top);
    }
};

// One 32-bit value laid out as 0xAARRGGBB.
struct KtColour {
    uint32_t value = 0;

    KtColour() = default;
    explicit KtColour(uint32_t argb) : value(argb) {}

    float red() const { return channel(16); }
    float green() const { return channel(8); }
    float blue() const { return channel(0); }
    float alpha() const { return channel(24); }

private:
    float channel(int shift) const { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; }
};
