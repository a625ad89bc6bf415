// Native keys to Windows virtual-key codes with their extended flag, so the
// game's key table reads them as it would on Windows.
#pragma once

struct VirtualKey {
    int code = 0;       // 0: the key has no code
    bool extended = false;
};

// scancode is an SDL scancode value, keycode the SDL key code the keyboard
// layout gives that key, numLock the state of Num Lock. Letters follow the
// layout, as Windows' letter codes do (Z is the key labelled Z, wherever a
// German or French keyboard puts it); a letter key whose layout gives
// punctuation there carries that punctuation's code; every other key is
// placed by its position. The keypad's digit keys give digits only with Num
// Lock, otherwise their navigation keys in the non-extended form.
VirtualKey virtualKeyFromScancode(int scancode, int keycode, bool numLock);
