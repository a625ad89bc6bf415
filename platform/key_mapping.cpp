// The key table: where each key sits in the Windows virtual-key space,
// letters by the layout and the rest by position.
#include "platform/key_mapping.h"

#include <SDL.h>

namespace {

// The extended flag separates keys that share one code: Return is a plain 13 and keypad Enter an
// extended 13, so the choice between these two helpers matters as much as the number.
VirtualKey plain(int code) { return VirtualKey{code, false}; }
VirtualKey extended(int code) { return VirtualKey{code, true}; }

// The keypad digits and point: with Num Lock their digit codes, without it
// the navigation key printed on them, not extended (so they differ from
// the separate navigation block).
VirtualKey keypadKey(SDL_Scancode scancode, bool numLock)
{
    struct KeypadKey { SDL_Scancode scancode; int digitCode; int navigationCode; };
    // No entry may carry code 0, because the caller reads a zero code as "not one of these keys"
    // and goes on to its switch. Keypad 7 gives 103 with Num Lock and a plain 36 without it, while
    // the separate Home key gives an extended 36.
    static const KeypadKey keys[] = {
        {SDL_SCANCODE_KP_0, 96, 45},  // Insert
        {SDL_SCANCODE_KP_1, 97, 35},  // End
        {SDL_SCANCODE_KP_2, 98, 40},  // Down
        {SDL_SCANCODE_KP_3, 99, 34},  // Page Down
        {SDL_SCANCODE_KP_4, 100, 37}, // Left
        {SDL_SCANCODE_KP_5, 101, 12}, // Clear
        {SDL_SCANCODE_KP_6, 102, 39}, // Right
        {SDL_SCANCODE_KP_7, 103, 36}, // Home
        {SDL_SCANCODE_KP_8, 104, 38}, // Up
        {SDL_SCANCODE_KP_9, 105, 33}, // Page Up
        {SDL_SCANCODE_KP_PERIOD, 110, 46}, // Delete
    };
    for (const KeypadKey& key : keys)
        if (key.scancode == scancode)
            return plain(numLock ? key.digitCode : key.navigationCode);
    return VirtualKey{};
}

// The punctuation keys' codes, by the character they type unshifted.
int punctuationCode(int keycode)
{
    // Asked only for keys in letter positions. The switch in virtualKeyFromScancode gives the same
    // codes by position, so the two lists must be kept in step. Zero tells the caller that the
    // character is not listed.
    switch (keycode) {
    case SDLK_BACKQUOTE: return 192;
    case SDLK_MINUS: return 189;
    case SDLK_EQUALS: return 187;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_BACKSLASH: return 220;
    case SDLK_SEMICOLON: return 186;
    case SDLK_QUOTE: return 222;
    case SDLK_COMMA: return 188;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    default: return 0;
    }
}

bool isLetterKey(SDL_Scancode scancode)
{
    // Relies on SDL numbering the scancodes A to Z without a gap.
    return scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z;
}

} // namespace

VirtualKey virtualKeyFromScancode(int scancodeValue, int keycode, bool numLock)
{
    SDL_Scancode scancode = static_cast<SDL_Scancode>(scancodeValue);
    // This test must come before those by position, since a layout can put a letter outside the
    // letter positions: the semicolon position on a French keyboard types m and becomes 77, not
    // 186.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return plain('A' + (keycode - SDLK_a));
    if (isLetterKey(scancode)) {
        // The key sits in a letter position but types no letter from a to z. The M position on a
        // French keyboard types a comma and gives 188; a keycode that is not listed either, such
        // as a Cyrillic character, falls back to the position's US letter.
        int punctuation = punctuationCode(keycode);
        return plain(punctuation ? punctuation : 'A' + (scancode - SDL_SCANCODE_A));
    }
    // SDL numbers 0 after 9, so it cannot join this range: '1' + 9 would be 58 instead of 48. It
    // has its own case below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return plain('1' + (scancode - SDL_SCANCODE_1));
    // F1 to F12 fill 112 to 123. SDL numbers F13 apart from them, so the switch carries on with
    // 124.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return plain(112 + (scancode - SDL_SCANCODE_F1));

    VirtualKey keypad = keypadKey(scancode, numLock);
    if (keypad.code != 0)
        return keypad;

    switch (scancode) {
    case SDL_SCANCODE_0: return plain('0');
    case SDL_SCANCODE_RETURN: return plain(13);
    case SDL_SCANCODE_ESCAPE: return plain(27);
    case SDL_SCANCODE_BACKSPACE: return plain(8);
    case SDL_SCANCODE_TAB: return plain(9);
    case SDL_SCANCODE_SPACE: return plain(32);
    case SDL_SCANCODE_MINUS: return plain(189);
    case SDL_SCANCODE_EQUALS: return plain(187);
    case SDL_SCANCODE_LEFTBRACKET: return plain(219);
    case SDL_SCANCODE_RIGHTBRACKET: return plain(221);
    case SDL_SCANCODE_BACKSLASH: return plain(220);
    case SDL_SCANCODE_NONUSHASH: return plain(220);
    case SDL_SCANCODE_SEMICOLON: return plain(186);
    case SDL_SCANCODE_APOSTROPHE: return plain(222);
    case SDL_SCANCODE_GRAVE: return plain(192);
    case SDL_SCANCODE_COMMA: return plain(188);
    case SDL_SCANCODE_PERIOD: return plain(190);
    case SDL_SCANCODE_SLASH: return plain(191);
    case SDL_SCANCODE_NONUSBACKSLASH: return plain(226);
    case SDL_SCANCODE_CAPSLOCK: return plain(20);
    case SDL_SCANCODE_F13: return plain(124);
    case SDL_SCANCODE_PRINTSCREEN: return extended(44);
    case SDL_SCANCODE_SCROLLLOCK: return plain(145);
    case SDL_SCANCODE_PAUSE: return plain(19);
    case SDL_SCANCODE_INSERT: return extended(45);
    case SDL_SCANCODE_HOME: return extended(36);
    case SDL_SCANCODE_PAGEUP: return extended(33);
    case SDL_SCANCODE_DELETE: return extended(46);
    case SDL_SCANCODE_END: return extended(35);
    case SDL_SCANCODE_PAGEDOWN: return extended(34);
    case SDL_SCANCODE_RIGHT: return extended(39);
    case SDL_SCANCODE_LEFT: return extended(37);
    case SDL_SCANCODE_DOWN: return extended(40);
    case SDL_SCANCODE_UP: return extended(38);
    case SDL_SCANCODE_NUMLOCKCLEAR: return extended(144);
    case SDL_SCANCODE_KP_DIVIDE: return extended(111);
    case SDL_SCANCODE_KP_MULTIPLY: return plain(106);
    case SDL_SCANCODE_KP_MINUS: return plain(109);
    case SDL_SCANCODE_KP_PLUS: return plain(107);
    case SDL_SCANCODE_KP_ENTER: return extended(13);
    case SDL_SCANCODE_APPLICATION: return extended(93);
    case SDL_SCANCODE_LCTRL: return plain(17);
    case SDL_SCANCODE_RCTRL: return extended(17);
    case SDL_SCANCODE_LSHIFT: return plain(16);
    // Both Shift keys give the same result, so a message cannot tell left from right; Ctrl and Alt
    // differ by the extended flag.
    case SDL_SCANCODE_RSHIFT: return plain(16);
    case SDL_SCANCODE_LALT: return plain(18);
    case SDL_SCANCODE_RALT: return extended(18);
    case SDL_SCANCODE_LGUI: return extended(91);
    case SDL_SCANCODE_RGUI: return extended(92);
    // translateKey queues no key message for code 0.
    default: return VirtualKey{};
    }
}
