// Native keys to Windows virtual-key codes with their extended flag, so the
// game's key table reads them as it would on Windows.
#pragma once

struct VirtualKey {
    int code = 0;       // 0: the key has no code
    bool extended = false;
};

// scancode is an SDL scancode value; numLock the state of Num Lock. The
// keypad's digit keys give digits only with Num Lock, otherwise their
// navigation keys in the non-extended form.
VirtualKey virtualKeyFromScancode(int scancode, bool numLock);
