// Native keys reach the game's key table as their Windows virtual keys.
#include "platform/key_mapping.h"

#include "app/kt_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

struct ScancodeCase {
    SDL_Scancode scancode;
    bool numLock;
    int code;      // game key code after the key table
    bool extended;
};

TEST(KeyMapping, EveryKindOfKeyReachesItsGameCode)
{
    const ScancodeCase cases[] = {
        // Ordinary keys.
        {SDL_SCANCODE_A, false, KeyA, false},
        {SDL_SCANCODE_Z, false, KeyZ, false},
        {SDL_SCANCODE_0, false, Key0, false},
        {SDL_SCANCODE_9, false, Key9, false},
        {SDL_SCANCODE_ESCAPE, false, KeyEscape, false},
        {SDL_SCANCODE_RETURN, false, KeyEnter, false},
        {SDL_SCANCODE_BACKSPACE, false, KeyBackspace, false},
        {SDL_SCANCODE_SPACE, false, KeySpace, false},
        {SDL_SCANCODE_TAB, false, KeyTab, false},
        {SDL_SCANCODE_GRAVE, false, KeyGrave, false},
        {SDL_SCANCODE_SLASH, false, KeySlash, false},
        {SDL_SCANCODE_F1, false, KeyF1, false},
        {SDL_SCANCODE_F13, false, KeyF13, false},
        {SDL_SCANCODE_LSHIFT, false, KeyShift, false},
        {SDL_SCANCODE_RSHIFT, false, KeyShift, false},
        {SDL_SCANCODE_LCTRL, false, KeyCtrl, false},
        {SDL_SCANCODE_PAUSE, false, KeyPause, false},
        // Extended keys.
        {SDL_SCANCODE_LEFT, false, KeyLeft, true},
        {SDL_SCANCODE_DOWN, true, KeyDown, true},
        {SDL_SCANCODE_INSERT, false, KeyInsert, true},
        {SDL_SCANCODE_DELETE, false, KeyDelete, true},
        {SDL_SCANCODE_HOME, false, KeyHome, true},
        {SDL_SCANCODE_PAGEDOWN, false, KeyPageDown, true},
        {SDL_SCANCODE_KP_ENTER, false, KeyPadEnter, true},
        {SDL_SCANCODE_KP_DIVIDE, false, KeyPadSlash, true},
        {SDL_SCANCODE_NUMLOCKCLEAR, false, KeyNumLock, true},
        {SDL_SCANCODE_RCTRL, false, KeyCtrl, true},
        {SDL_SCANCODE_RALT, false, KeyAlt, true},
        {SDL_SCANCODE_LGUI, false, KeyWindows, true},
        // The keypad: digits with Num Lock, else its navigation keys in the
        // non-extended form, which the table does not know.
        {SDL_SCANCODE_KP_0, true, KeyPad0, false},
        {SDL_SCANCODE_KP_9, true, KeyPad9, false},
        {SDL_SCANCODE_KP_PERIOD, true, KeyPadDecimal, false},
        {SDL_SCANCODE_KP_4, false, ~37, false},
        {SDL_SCANCODE_KP_8, false, ~38, false},
        {SDL_SCANCODE_KP_0, false, ~45, false},
        {SDL_SCANCODE_KP_PERIOD, false, ~46, false},
        {SDL_SCANCODE_KP_5, false, ~12, false},
        {SDL_SCANCODE_KP_PLUS, false, KeyPadPlus, false},
        {SDL_SCANCODE_KP_MULTIPLY, false, KeyPadStar, false},
    };
    for (const ScancodeCase& c : cases) {
        VirtualKey vk = virtualKeyFromScancode(c.scancode, c.numLock);
        EXPECT_EQ(vk.extended, c.extended) << SDL_GetScancodeName(c.scancode);
        EXPECT_EQ(translateKey(vk.code + (vk.extended ? 1000 : 0)), c.code)
            << SDL_GetScancodeName(c.scancode) << (c.numLock ? " with Num Lock" : "");
    }
}

TEST(KeyMapping, KeysWithoutACodeAreMarked)
{
    EXPECT_EQ(virtualKeyFromScancode(SDL_SCANCODE_UNKNOWN, false).code, 0);
    EXPECT_EQ(virtualKeyFromScancode(SDL_SCANCODE_AUDIONEXT, false).code, 0);
}

} // namespace
