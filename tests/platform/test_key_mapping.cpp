// Native keys reach the game's key table as their Windows virtual keys.
#include "platform/key_mapping.h"

#include "base/kt_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// The key code a US layout gives a key: its letter, or for the rest a code
// that names no character.
int usKeycode(SDL_Scancode scancode)
{
    // The range test and the offset rely on SDL numbering A to Z without gaps, both as scancodes
    // and as key codes. SDL_SCANCODE_C lies two past A, so it gives SDLK_a + 2, which is 'c'.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return SDLK_a + (scancode - SDL_SCANCODE_A);
    // Digits take this path too: the macro sets a marker bit on the scancode, so the mapping sees
    // no '0' or '9' and has to find those keys by position.
    return SDL_SCANCODE_TO_KEYCODE(scancode);
}

struct ScancodeCase {
    SDL_Scancode scancode;
    bool numLock;
    int code;      // game key code after the key table
    // Tells apart keys that share a Windows code, such as the Down arrow and keypad 2 without Num
    // Lock.
    bool extended;
};

// Runs both steps, scancode to virtual key and virtual key to game code, so a mistake in either
// shows up under the key's name.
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
        // non-extended form, which the table does not know (the play
        // screen names the arrows and Delete among them).
        {SDL_SCANCODE_KP_0, true, KeyPad0, false},
        {SDL_SCANCODE_KP_9, true, KeyPad9, false},
        {SDL_SCANCODE_KP_PERIOD, true, KeyPadDecimal, false},
        {SDL_SCANCODE_KP_4, false, KeyPadLeft, false},
        {SDL_SCANCODE_KP_8, false, KeyPadUp, false},
        {SDL_SCANCODE_KP_6, false, KeyPadRight, false},
        {SDL_SCANCODE_KP_2, false, KeyPadDown, false},
        {SDL_SCANCODE_KP_0, false, ~45, false},
        {SDL_SCANCODE_KP_PERIOD, false, KeyPadDelete, false},
        {SDL_SCANCODE_KP_5, false, ~12, false},
        {SDL_SCANCODE_KP_PLUS, false, KeyPadPlus, false},
        {SDL_SCANCODE_KP_MULTIPLY, false, KeyPadStar, false},
    };
    for (const ScancodeCase& c : cases) {
        VirtualKey vk = virtualKeyFromScancode(c.scancode, usKeycode(c.scancode), c.numLock);
        EXPECT_EQ(vk.extended, c.extended) << SDL_GetScancodeName(c.scancode);
        // An extended key is looked up 1000 above its virtual code. A code the table lacks comes
        // back as its bitwise complement: keypad 0 without Num Lock is a non-extended Insert, 45,
        // so ~45, which is -46, is expected.
        EXPECT_EQ(translateKey(vk.code + (vk.extended ? 1000 : 0)), c.code)
            << SDL_GetScancodeName(c.scancode) << (c.numLock ? " with Num Lock" : "");
    }
}

struct LayoutCase {
    const char* layout;
    SDL_Scancode scancode;
    int keycode; // what the layout puts on that key
    int code;
};

TEST(KeyMapping, LettersFollowTheLayoutAndOtherKeysTheirPosition)
{
    // A Latin letter or comma from the layout wins over position: the US Y key carrying z gives
    // KeyZ, the US M key carrying a comma gives KeyComma. Otherwise position decides, so the
    // ampersand on the French 1 key still gives Key0 + 1.
    const LayoutCase cases[] = {
        {"German Z", SDL_SCANCODE_Y, SDLK_z, KeyZ},
        {"German Y", SDL_SCANCODE_Z, SDLK_y, KeyA + ('Y' - 'A')},
        {"French A", SDL_SCANCODE_Q, SDLK_a, KeyA},
        {"French M", SDL_SCANCODE_SEMICOLON, SDLK_m, KeyA + ('M' - 'A')},
        {"French comma", SDL_SCANCODE_M, SDLK_COMMA, KeyComma},
        {"French 1", SDL_SCANCODE_1, SDLK_AMPERSAND, Key0 + 1},
        {"Russian Z", SDL_SCANCODE_Z, 0x44F, KeyZ},
        {"no layout", SDL_SCANCODE_P, SDLK_UNKNOWN, KeyA + ('P' - 'A')},
    };
    for (const LayoutCase& c : cases) {
        VirtualKey vk = virtualKeyFromScancode(c.scancode, c.keycode, false);
        EXPECT_FALSE(vk.extended) << c.layout;
        // No 1000 is added, because the check above expects each of these keys to be non-extended.
        EXPECT_EQ(translateKey(vk.code), c.code) << c.layout;
    }
}

TEST(KeyMapping, KeysBeyondTheGameTableKeepTheirWindowsCodes)
{
    const struct {
        SDL_Scancode scancode;
        int code;
        bool extended;
    } cases[] = {
        {SDL_SCANCODE_PRINTSCREEN, 44, true},
        {SDL_SCANCODE_APPLICATION, 93, true},
        {SDL_SCANCODE_RGUI, 92, true},
        {SDL_SCANCODE_NONUSBACKSLASH, 226, false},
    };
    // The virtual code is compared directly, without translateKey, because these keys have no game
    // code to expect.
    for (const auto& c : cases) {
        VirtualKey vk = virtualKeyFromScancode(c.scancode, usKeycode(c.scancode), false);
        EXPECT_EQ(vk.code, c.code) << SDL_GetScancodeName(c.scancode);
        EXPECT_EQ(vk.extended, c.extended) << SDL_GetScancodeName(c.scancode);
    }
}

TEST(KeyMapping, KeysWithoutACodeAreMarked)
{
    // A code of 0 means no virtual key, both for a scancode SDL calls unknown and for a real media
    // key without a mapping.
    EXPECT_EQ(virtualKeyFromScancode(SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, false).code, 0);
    EXPECT_EQ(virtualKeyFromScancode(SDL_SCANCODE_AUDIONEXT, SDLK_AUDIONEXT, false).code, 0);
}

} // namespace
