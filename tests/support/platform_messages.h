// Building window messages for tests: the keys, characters, pointer events
// and close requests that the platform layer hands the game.
#pragma once

#include "platform/platform.h"

inline PlatformMessage keyDownMessage(int virtualKey, bool extended = false)
{
    PlatformMessage m;
    m.type = PlatformMessageType::KeyDown;
    m.virtualKey = virtualKey;
    m.extended = extended;
    return m;
}

inline PlatformMessage keyUpMessage(int virtualKey, bool extended = false)
{
    PlatformMessage m = keyDownMessage(virtualKey, extended);
    m.type = PlatformMessageType::KeyUp;
    return m;
}

inline PlatformMessage charMessage(int ch)
{
    PlatformMessage m;
    m.type = PlatformMessageType::Char;
    m.character = ch;
    return m;
}

inline PlatformMessage mouseMessage(PlatformMessageType type, int x, int y, int button = 1)
{
    PlatformMessage m;
    m.type = type;
    m.x = x;
    m.y = y;
    m.button = button;
    return m;
}

inline PlatformMessage closeMessage()
{
    PlatformMessage m;
    m.type = PlatformMessageType::Close;
    return m;
}
