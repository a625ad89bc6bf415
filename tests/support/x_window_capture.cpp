// XGetImage on the game's own X connection, so that the read comes after
// everything the GL driver sent to the window before it. Built without Xlib
// it reads nothing.
#include "tests/support/x_window_capture.h"

#include "platform/platform.h"
#include "tests/support/frame_capture.h"

#if defined(UMBERGRID_HAVE_XLIB)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Reads the window's lower left 800 x 600 pixels from the X server and turns them into RGBA bytes,
// bottom row first. Every failure returns before the vector is resized, so the caller's data is
// then unchanged.
bool readXWindowFrame(std::vector<uint8_t>& into)
{
    void* connection = nullptr;
    unsigned long window = 0;
    if (!platformX11Window(connection, window))
        return false;
    auto* display = static_cast<Display*>(connection);
    XWindowAttributes attributes;
    // XGetImage raises an X error for an area outside the window, so a smaller window is refused
    // first.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width < frameWidth ||
        attributes.height < frameHeight)
        return false;
    XImage* image = XGetImage(display, window, 0, attributes.height - frameHeight, frameWidth, frameHeight,
                              AllPlanes, ZPixmap);
    if (!image)
        return false;
    into.resize(static_cast<std::size_t>(frameWidth) * frameHeight * 4);
    for (int row = 0; row < frameHeight; ++row) {
        // X counts rows from the top, so row 0 goes to output row 599.
        uint8_t* out = &into[static_cast<std::size_t>(frameHeight - 1 - row) * frameWidth * 4];
        for (int x = 0; x < frameWidth; ++x, out += 4) {
            const unsigned long pixel = XGetPixel(image, x, row);
            // The mask's trailing zeros give the shift: 0xFF0000 moves red down by 16 bits.
            out[0] = static_cast<uint8_t>((pixel & image->red_mask) >> __builtin_ctzl(image->red_mask));
            out[1] = static_cast<uint8_t>((pixel & image->green_mask) >> __builtin_ctzl(image->green_mask));
            out[2] = static_cast<uint8_t>((pixel & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
            out[3] = 0xFF;
        }
    }
    XDestroyImage(image);
    return true;
}
#else
// Without Xlib the answer is the same as for a game not running under X.
bool readXWindowFrame(std::vector<uint8_t>&)
{
    return false;
}
#endif
