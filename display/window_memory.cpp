// The window's size kept in the settings store between starts.
#include "display/window_memory.h"

#include "platform/platform.h"
#include "platform/window_size_setting.h"

namespace {

// The size read at the start and the one noted while running are held apart, so that closing
// writes only a real change.
struct KeptSize {
    bool stored = false; // a size was read at the start
    WindowSize storedSize;
    bool noted = false;  // a size was noted since
    WindowSize notedSize;
};

KeptSize kept;

} // namespace

void sizeWindowForStart(int frameWidth, int frameHeight)
{
    kept = KeptSize();
    kept.stored = loadWindowSize(kept.storedSize);
    WindowSize desktop;
    // Whatever a failed call left in the fields is replaced by the defaults.
    if (!platformUsableDesktopSize(desktop.width, desktop.height))
        desktop = WindowSize();
    const WindowSize size =
        startWindowSize(kept.stored ? &kept.storedSize : nullptr, {frameWidth, frameHeight}, desktop);
    platformSetWindowSize(size.width, size.height);
}

void noteWindowSize()
{
    WindowSize size;
    // A size noted earlier stays as it was.
    if (!platformWindowedSize(size.width, size.height))
        return;
    kept.noted = true;
    kept.notedSize = size;
}

void keepWindowSizeForNextStart()
{
    if (!kept.noted)
        return;
    // With nothing stored, the noted size is saved whatever it is.
    if (kept.stored && kept.storedSize.width == kept.notedSize.width &&
        kept.storedSize.height == kept.notedSize.height)
        return;
    // Updated only after a successful save, so a later call tries again after a failure.
    if (saveWindowSize(kept.notedSize)) {
        kept.stored = true;
        kept.storedSize = kept.notedSize;
    }
}
