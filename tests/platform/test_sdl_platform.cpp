// Native events become the game's own messages at the platform boundary:
// keys with their virtual codes, text without repeats, mouse positions in
// frame pixels, one close per close request.
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <SDL.h>
// After GoogleTest: the X11 headers define names such as None.
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class SdlPlatformTest : public ::testing::Test {
protected:
    // One window for the suite, as the game has one for its run.
    static void SetUpTestSuite() { platformCreateWindow("Umbergrid", 800, 600); }
    static void TearDownTestSuite() { platformDestroyWindow(); }
    void SetUp() override
    {
        ASSERT_TRUE(platformHasWindow());
        drain();
    }

    static void drain()
    {
        PlatformMessage m;
        while (platformNextMessage(m, 0.0)) {
        }
    }

    static std::vector<PlatformMessage> take()
    {
        std::vector<PlatformMessage> messages;
        PlatformMessage m;
        while (platformNextMessage(m, 0.0))
            if (m.type != PlatformMessageType::Redraw)
                messages.push_back(m);
        return messages;
    }

    static void pushKey(Uint32 type, SDL_Scancode scancode, bool repeat, Uint16 modifiers = KMOD_NONE)
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = scancode;
        e.key.keysym.mod = modifiers;
        e.key.repeat = repeat;
        e.key.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(platformWindowHandle()));
        SDL_PushEvent(&e);
    }

    static void pushText(const char* text)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlPlatformTest, KeysCarryVirtualCodesAndRepeatedTextIsDropped)
{
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A, false);
    pushText("a");
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A, true);
    pushText("a");
    pushKey(SDL_KEYUP, SDL_SCANCODE_A, false);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_UP, false);
    // A Latin-1 letter, one beyond Latin-1, a control and a malformed byte:
    // each character as its Unicode number, controls left out.
    pushText("\xc3\xa9\xe2\x82\xac\t\xff!");
    std::vector<PlatformMessage> m = take();
    ASSERT_EQ(m.size(), 9u);
    EXPECT_EQ(m[0].type, PlatformMessageType::KeyDown);
    EXPECT_EQ(m[0].virtualKey, 'A');
    EXPECT_FALSE(m[0].repeat);
    EXPECT_EQ(m[1].type, PlatformMessageType::Char);
    EXPECT_EQ(m[1].character, 'a');
    EXPECT_EQ(m[2].type, PlatformMessageType::KeyDown);
    EXPECT_TRUE(m[2].repeat);
    EXPECT_EQ(m[3].type, PlatformMessageType::KeyUp);
    EXPECT_EQ(m[4].virtualKey, 38);
    EXPECT_TRUE(m[4].extended);
    const int typed[] = {0xE9, 0x20AC, 0xFFFD, '!'};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m[5 + i].type, PlatformMessageType::Char);
        EXPECT_EQ(m[5 + i].character, typed[i]);
    }
}

// A key press carries whether either Shift was held as it went down.
TEST_F(SdlPlatformTest, KeyPressesCarryTheShiftState)
{
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, false, KMOD_LSHIFT);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_C, false, KMOD_RSHIFT | KMOD_NUM);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_C, false, KMOD_CTRL | KMOD_CAPS);
    pushKey(SDL_KEYUP, SDL_SCANCODE_C, false, KMOD_SHIFT);
    std::vector<PlatformMessage> m = take();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_TRUE(m[0].shift);
    EXPECT_TRUE(m[1].shift);
    EXPECT_FALSE(m[2].shift) << "Ctrl or Caps Lock counted as Shift";
    EXPECT_FALSE(m[3].shift) << "a release carries no Shift";
}

TEST_F(SdlPlatformTest, MouseButtonsAreNumberedAndPositionedInFramePixels)
{
    const Uint8 buttons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1, SDL_BUTTON_X2};
    for (Uint8 button : buttons) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = button;
        e.button.x = 123;
        e.button.y = 456;
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&e);
    }
    std::vector<PlatformMessage> m = take();
    ASSERT_EQ(m.size(), 10u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m[2 * i].type, PlatformMessageType::MouseDown);
        EXPECT_EQ(m[2 * i + 1].type, PlatformMessageType::MouseUp);
        EXPECT_EQ(m[2 * i].button, i + 1);
        EXPECT_EQ(m[2 * i + 1].button, i + 1);
        EXPECT_EQ(m[2 * i].x, 123);
        EXPECT_EQ(m[2 * i].y, 456);
    }
}

TEST_F(SdlPlatformTest, TheWheelGivesItsDirectionAndSidewaysScrollingNothing)
{
    struct Turn {
        float x, y;
        Uint32 direction;
    };
    const Turn turns[] = {
        {0.0f, 1.0f, SDL_MOUSEWHEEL_NORMAL},
        {0.0f, -2.0f, SDL_MOUSEWHEEL_NORMAL},
        {0.0f, 1.0f, SDL_MOUSEWHEEL_FLIPPED},
        {1.0f, 0.0f, SDL_MOUSEWHEEL_NORMAL},
        {0.0f, 0.25f, SDL_MOUSEWHEEL_NORMAL}, // a touchpad's small step
    };
    for (const Turn& turn : turns) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = static_cast<Sint32>(turn.x);
        e.wheel.y = static_cast<Sint32>(turn.y);
        e.wheel.preciseX = turn.x;
        e.wheel.preciseY = turn.y;
        e.wheel.direction = turn.direction;
        SDL_PushEvent(&e);
    }
    std::vector<PlatformMessage> m = take();
    ASSERT_EQ(m.size(), 4u);
    const int directions[] = {1, -1, -1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m[i].type, PlatformMessageType::MouseWheel);
        EXPECT_EQ(m[i].wheelDirection, directions[i]) << i;
    }
}

TEST_F(SdlPlatformTest, FullScreenScalesTheFrameAndMapsThePointerBack)
{
    platformShowWindow();
    platformSetFullScreen(true);
    SDL_Window* window = static_cast<SDL_Window*>(platformWindowHandle());
    int width = 0, height = 0;
    // Window systems apply full screen in their own time.
    for (int tries = 0; tries < 100 && (width == 0 || (width == 800 && height == 600)); ++tries) {
        SDL_PumpEvents();
        SDL_GetWindowSize(window, &width, &height);
        if (width == 800 && height == 600)
            SDL_Delay(10);
    }
    if (width == 800 && height == 600)
        GTEST_SKIP() << "this video driver keeps the window at 800 x 600 in full screen";
    drain();
    // The frame scaled to fit, aspect kept, centred: the window's centre is
    // the frame's centre and the frame's corner sits at the border.
    double scale = std::min(width / 800.0, height / 600.0);
    int left = static_cast<int>((width - 800 * scale) / 2), top = static_cast<int>((height - 600 * scale) / 2);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = width / 2;
    e.motion.y = height / 2;
    SDL_PushEvent(&e);
    e.motion.x = left;
    e.motion.y = top;
    SDL_PushEvent(&e);
    std::vector<PlatformMessage> m = take();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(m[0].x, 400, 1);
    EXPECT_NEAR(m[0].y, 300, 1);
    EXPECT_EQ(m[1].x, 0);
    EXPECT_EQ(m[1].y, 0);
    platformSetFullScreen(false);
}

// A request the X server refuses (here an event sent to a window that does
// not exist, as a window that has just gone is) must not end the game.
TEST_F(SdlPlatformTest, ARefusedXRequestDoesNotEndTheProgram)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(platformWindowHandle()), &info) ||
        info.subsystem != SDL_SYSWM_X11)
        GTEST_SKIP() << "the window is not on an X server";
    Display* display = info.info.x11.display;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.format = 32;
    XSendEvent(display, static_cast<Window>(0x3FFFFF), False, NoEventMask, &event);
    XSync(display, False);
    EXPECT_TRUE(platformHasWindow()) << "still here after the error";
#else
    GTEST_SKIP() << "built without X11";
#endif
}

TEST_F(SdlPlatformTest, WaitingReturnsPostedMessagesFirstAndTimesOut)
{
    PlatformMessage posted;
    posted.type = PlatformMessageType::Close;
    platformPostMessage(posted);
    PlatformMessage m;
    ASSERT_TRUE(platformNextMessage(m, 1.0));
    EXPECT_EQ(m.type, PlatformMessageType::Close);
    Uint64 start = SDL_GetTicks64();
    EXPECT_FALSE(platformNextMessage(m, 0.05));
    EXPECT_GE(SDL_GetTicks64() - start, 50u);
}

// Input that piled up while the game was busy: presses and characters go,
// with their releases whenever those come; releases of earlier presses,
// moves and window messages stay in order.
TEST_F(SdlPlatformTest, DiscardingQueuedInputDropsPressesWithTheirReleases)
{
    auto message = [](PlatformMessageType type, int button = 0, int virtualKey = 0) {
        PlatformMessage m;
        m.type = type;
        m.button = button;
        m.virtualKey = virtualKey;
        return m;
    };
    using T = PlatformMessageType;
    // Held before the busy spell: the left button and the Shift key.
    platformPostMessage(message(T::MouseDown, 1));
    platformPostMessage(message(T::KeyDown, 0, 16));
    ASSERT_EQ(take().size(), 2u);

    // The busy spell: the left button is released and pressed again, a key
    // typed, the right button pressed, a repeat of the held Shift key.
    for (const PlatformMessage& m :
         {message(T::MouseUp, 1), message(T::MouseMove), message(T::MouseDown, 1), message(T::Close),
          message(T::KeyDown, 0, 'A'), message(T::Char), message(T::KeyUp, 0, 'A'), message(T::MouseDown, 2)})
        platformPostMessage(m);
    PlatformMessage repeat = message(T::KeyDown, 0, 16);
    repeat.repeat = true;
    platformPostMessage(repeat);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_B, false); // still in SDL's own queue
    platformDiscardQueuedInput();

    std::vector<PlatformMessage> kept = take();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].type, T::MouseUp);
    EXPECT_EQ(kept[1].type, T::MouseMove);
    EXPECT_EQ(kept[2].type, T::Close);

    // Later: the discarded presses' releases vanish, once each; Shift's
    // release and fresh clicks come through.
    for (const PlatformMessage& m : {message(T::MouseUp, 2), message(T::MouseUp, 1), message(T::KeyUp, 0, 16),
                                     message(T::MouseDown, 1), message(T::MouseUp, 1)})
        platformPostMessage(m);
    pushKey(SDL_KEYUP, SDL_SCANCODE_B, false);
    std::vector<PlatformMessage> later = take();
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[0].type, T::KeyUp);
    EXPECT_EQ(later[0].virtualKey, 16);
    EXPECT_EQ(later[1].type, T::MouseDown);
    EXPECT_EQ(later[2].type, T::MouseUp);

    // A discarded press whose release never came is ordinary again once it
    // is pressed anew.
    platformPostMessage(message(T::MouseDown, 3));
    platformDiscardQueuedInput();
    platformPostMessage(message(T::MouseDown, 3));
    platformPostMessage(message(T::MouseUp, 3));
    EXPECT_EQ(take().size(), 2u);
}

// The clipboard's text comes back as a bounded, NUL-terminated copy; a text
// that cannot be stored leaves the old one in place.
TEST_F(SdlPlatformTest, ClipboardTextIsCopiedOutBoundedAndTerminated)
{
    ASSERT_TRUE(platformSetClipboardText("Alice \xe9"));
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(platformClipboardText(buffer, sizeof buffer), 7u);
    EXPECT_STREQ(buffer, "Alice \xe9");

    char small[4];
    EXPECT_EQ(platformClipboardText(small, sizeof small), 3u);
    EXPECT_STREQ(small, "Ali");

    EXPECT_FALSE(platformSetClipboardText(nullptr));
    EXPECT_EQ(platformClipboardText(buffer, sizeof buffer), 7u) << "a refused text must not empty the clipboard";

    ASSERT_TRUE(platformSetClipboardText(""));
    EXPECT_EQ(platformClipboardText(buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "");
}

TEST(ClipboardWithoutWindow, CopyReportsFailureAndPasteGivesNothing)
{
    ASSERT_FALSE(platformHasWindow());
    EXPECT_FALSE(platformSetClipboardText("Alice"));
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(platformClipboardText(buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "");
}

TEST(WindowIcon, LoadsWithItsTransparentCorners)
{
    std::string path = std::string(std::getenv("UMBERGRID_RESOURCES")) + "/icon.bmp";
    SDL_Surface* icon = SDL_LoadBMP(path.c_str());
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, 32);
    EXPECT_EQ(icon->h, 32);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(icon, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(rgba, nullptr);
    const Uint32* pixels = static_cast<const Uint32*>(rgba->pixels);
    EXPECT_EQ(pixels[0] >> 24, 0u) << "the rounded corner is transparent";
    EXPECT_EQ(pixels[16 * 32 + 16] >> 24, 255u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(icon);
}

} // namespace
