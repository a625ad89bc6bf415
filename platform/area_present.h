// Presenting a part of the window, where the GL context can: GLX's
// GLX_MESA_copy_sub_buffer under the x11 driver, EGL's swap with damage
// where the context is EGL's (Linux); on Windows every present is whole.
// Found out once for each context.
#pragma once

#include "platform/platform.h"

// Finds out, for the context just made current under this video driver,
// how it can present a part of the window.
void findAreaPresent(const char* videoDriver);
// Forgets what was found (the context goes).
void forgetAreaPresent();
PlatformAreaPresent areaPresentFound();
// Presents the area (drawable pixels, bottom-left origin) the way that was
// found; false when there is none, and nothing was presented.
bool presentFoundArea(int x, int y, int width, int height);
