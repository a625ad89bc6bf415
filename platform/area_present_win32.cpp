// Presenting a part of the window on Windows: WGL offers no partial present
// that SDL's context could reach, so every present is a whole one.
#include "platform/area_present.h"

void findAreaPresent(const char*) {}

void forgetAreaPresent() {}

PlatformAreaPresent areaPresentFound()
{
    return PlatformAreaPresent::WholeOnly;
}

bool presentFoundArea(int, int, int, int)
{
    return false;
}
