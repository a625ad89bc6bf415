// Cutting a line of text at the room it has, with an ellipsis at the cut.
#include "media/text_fitting.h"

#include <string>

namespace {

const char* const ellipsis = "...";

} // namespace

KtString fittedText(const KtFont& font, const KtString& text, int32_t room)
{
    if (font.textWidth(text) <= room)
        return text;
    const int32_t ellipsisWidth = font.textWidth(KtString(ellipsis));
    if (ellipsisWidth > room)
        return KtString();
    // The beginnings only grow wider, one character at a time.
    const std::string whole = text.c_str();
    std::string kept;
    for (char c : whole) {
        const std::string longer = kept + c;
        if (font.textWidth(KtString::fromText(longer.c_str())) + ellipsisWidth > room)
            break;
        kept = longer;
    }
    // "Ann..." rather than "Ann ...".
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return KtString::fromText((kept + ellipsis).c_str());
}
