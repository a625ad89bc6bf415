// The partial presents of GLX and EGL, reached through SDL_GL_GetProcAddress
// so that the game links neither library itself. The handful of types and
// constants they take are spelled out here for the same reason.
#include "platform/area_present.h"

#include <SDL.h>

#include <cstring>

namespace {

// GLX (Xlib's Display and XID kept opaque).
using GlxDisplay = void;
using GlxDrawable = unsigned long;
using GlxContext = void*;
// Asks glXQueryContext for the context's screen number, which the extension query needs.
constexpr int glxScreen = 0x800C;
using GetCurrentDisplay = GlxDisplay* (*)();
using GetCurrentDrawable = GlxDrawable (*)();
using GetCurrentContext = GlxContext (*)();
using QueryContext = int (*)(GlxDisplay*, GlxContext, int, int*);
using QueryExtensionsString = const char* (*)(GlxDisplay*, int);
using CopySubBuffer = void (*)(GlxDisplay*, GlxDrawable, int, int, int, int);

// EGL.
using EglDisplay = void*;
using EglSurface = void*;
constexpr int eglExtensions = 0x3055;
constexpr int eglDraw = 0x3059;
using EglGetCurrentDisplay = EglDisplay (*)();
using EglGetCurrentSurface = EglSurface (*)(int);
using EglQueryString = const char* (*)(EglDisplay, int);
using SwapWithDamage = unsigned (*)(EglDisplay, EglSurface, const int*, int);

// The kind tells which members may be called: the first three pointers for CopyArea, the last
// three for SwapWithDamage. The getters are stored rather than their results, so each present uses
// the display and surface current at that moment.
struct AreaPresenter {
    PlatformAreaPresent kind = PlatformAreaPresent::WholeOnly;
    CopySubBuffer copySubBuffer = nullptr;
    GetCurrentDisplay glxDisplay = nullptr;
    GetCurrentDrawable glxDrawable = nullptr;
    SwapWithDamage swapWithDamage = nullptr;
    EglGetCurrentDisplay eglDisplay = nullptr;
    EglGetCurrentSurface eglSurface = nullptr;
};

AreaPresenter presenter;

template <typename Function>
Function lookUp(const char* name)
{
    // Null when the function is not found, which the callers check before relying on it.
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Whether the space-separated list names the extension, as a whole word.
bool listNames(const char* list, const char* name)
{
    const std::size_t length = std::strlen(name);
    // A null list ends the loop at once. A longer name does not count: for
    // GLX_MESA_copy_sub_buffer, an entry with a 2 on its end fails the ends test, and the search
    // goes on 24 characters later.
    for (const char* at = list; at && (at = std::strstr(at, name)) != nullptr; at += length) {
        // The comparison with list comes first, so the character before the list is never read.
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends)
            return true;
    }
    return false;
}

// Whether the context made current is GLX's.
bool glxContextCurrent()
{
    auto context = lookUp<GetCurrentContext>("glXGetCurrentContext");
    return context && context();
}

bool findGlxCopy()
{
    auto display = lookUp<GetCurrentDisplay>("glXGetCurrentDisplay");
    auto drawable = lookUp<GetCurrentDrawable>("glXGetCurrentDrawable");
    auto context = lookUp<GetCurrentContext>("glXGetCurrentContext");
    auto query = lookUp<QueryContext>("glXQueryContext");
    auto extensions = lookUp<QueryExtensionsString>("glXQueryExtensionsString");
    // The context getter is not tested here, because findAreaPresent calls this only after
    // glxContextCurrent has used it with success.
    if (!display || !drawable || !query || !extensions || !display())
        return false;
    int screen = 0;
    // glXQueryContext returns 0 on success.
    if (query(display(), context(), glxScreen, &screen) != 0)
        return false;
    // The list has to be asked first, as GLX may hand out an address even for a function it does
    // not support.
    if (!listNames(extensions(display(), screen), "GLX_MESA_copy_sub_buffer"))
        return false;
    presenter.copySubBuffer = lookUp<CopySubBuffer>("glXCopySubBufferMESA");
    presenter.glxDisplay = display;
    presenter.glxDrawable = drawable;
    return presenter.copySubBuffer != nullptr;
}

bool findEglDamage()
{
    auto display = lookUp<EglGetCurrentDisplay>("eglGetCurrentDisplay");
    auto surface = lookUp<EglGetCurrentSurface>("eglGetCurrentSurface");
    auto query = lookUp<EglQueryString>("eglQueryString");
    if (!display || !surface || !query || !display() || !surface(eglDraw))
        return false;
    const char* extensions = query(display(), eglExtensions);
    // The KHR form is preferred and EXT is tried only when KHR is not listed. Both take the same
    // arguments, so one pointer serves for either.
    if (listNames(extensions, "EGL_KHR_swap_buffers_with_damage"))
        presenter.swapWithDamage = lookUp<SwapWithDamage>("eglSwapBuffersWithDamageKHR");
    else if (listNames(extensions, "EGL_EXT_swap_buffers_with_damage"))
        presenter.swapWithDamage = lookUp<SwapWithDamage>("eglSwapBuffersWithDamageEXT");
    presenter.eglDisplay = display;
    presenter.eglSurface = surface;
    return presenter.swapWithDamage != nullptr;
}

} // namespace

void findAreaPresent(const char* videoDriver)
{
    // Clears the pointers of an earlier context. The choice of kind below depends on it, since it
    // takes a non-null copySubBuffer to mean that GLX was found.
    forgetAreaPresent();
    // A GLX context has no EGL to ask, nor the other way round.
    const bool x11 = videoDriver && std::strcmp(videoDriver, "x11") == 0;
    bool found;
    // The x11 driver can also run on an EGL context, so the driver's name alone does not settle
    // it.
    if (x11 && glxContextCurrent())
        found = findGlxCopy();
    else
        found = findEglDamage();
    if (found)
        presenter.kind = presenter.copySubBuffer ? PlatformAreaPresent::CopyArea : PlatformAreaPresent::SwapWithDamage;
    else
        forgetAreaPresent();
}

void forgetAreaPresent()
{
    presenter = AreaPresenter();
}

PlatformAreaPresent areaPresentFound()
{
    return presenter.kind;
}

bool presentFoundArea(int x, int y, int width, int height)
{
    switch (presenter.kind) {
    case PlatformAreaPresent::CopyArea:
        // The GLX call returns nothing, so this way always reports success.
        presenter.copySubBuffer(presenter.glxDisplay(), presenter.glxDrawable(), x, y, width, height);
        return true;
    case PlatformAreaPresent::SwapWithDamage: {
        const int rect[4] = {x, y, width, height};
        // The 1 is the number of rectangles. EGL reports failure as 0, which becomes false here.
        return presenter.swapWithDamage(presenter.eglDisplay(), presenter.eglSurface(eglDraw), rect, 1) != 0;
    }
    case PlatformAreaPresent::WholeOnly:
        break;
    }
    return false;
}
