// The context's answer on texture sides, kept once known, the tile cut
// that follows from it, and the sampling every tile is made with.
#include "display/gl_textures.h"

#include <GL/gl.h>

#include <cstring>

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace {

TextureSides pinned = TextureSides::AskTheContext;
int contextAnswer = -1; // -1 until a context answered, then 0 or 1

// Whether the space-separated extension list names this extension.
bool listsExtension(const char* list, const char* name)
{
    const std::size_t length = std::strlen(name);
    for (const char* at = list; (at = std::strstr(at, name)) != nullptr; at += length) {
        const bool startsWord = at == list || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

} // namespace

bool anyTextureSideAllowed()
{
    if (pinned != TextureSides::AskTheContext)
        return pinned == TextureSides::AnySide;
    if (contextAnswer < 0) {
        const auto version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        if (!version) // no context: ask again next time
            return false;
        const auto extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        const bool fromVersion = version[0] >= '2' && version[0] <= '9' && version[1] == '.';
        contextAnswer = fromVersion || (extensions && listsExtension(extensions, "GL_ARB_texture_non_power_of_two"));
    }
    return contextAnswer == 1;
}

void pinTextureSides(TextureSides rule)
{
    pinned = rule;
}

void setTileSampling()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

int32_t nextTileSide(int32_t n, int32_t largest)
{
    int32_t side = 1;
    if (anyTextureSideAllowed()) {
        side = n > 1 ? n : 1;
    } else {
        while (side <= n / 2)
            side *= 2;
    }
    return largest > 0 && side > largest ? largest : side;
}
