// The text field: the editor linked to the font, the clipboard, the held
// keys and the clock, and its drawing.
#include "widgets/text_field.h"

#include "display/display.h"
#include "display/beep.h"
#include "base/frame_requests.h"
#include "base/kt_events.h"
#include "base/utilities.h"
#include "media/text_fitting.h"
#include "platform/platform.h"

#include <algorithm>
#include <utility>

namespace {

// The text sits this far from the box's left and top edges: centred on one
// line of the font.
int32_t insetFor(const KtFont* font, const KtRect& bounds)
{
    return (bounds.h - (font ? font->textHeight(KtString()) : 0)) / 2;
}

const KtColour caretBlack(0xFF000000u);
constexpr uint32_t caretHalfPeriod = 500; // milliseconds
const KtColour caretWhite(0xFFFFFFFFu);

} // namespace

TextField::TextField(const KtFont* textFont, KtColour fill, KtColour selection, const KtString& initialText,
                     KtRect bounds, std::function<bool(int)> accept)
    : font(textFont), fillColour(fill), selectionColour(selection),
      editor(*this, bounds, insetFor(textFont, bounds), initialText), accepts(std::move(accept))
{
}

bool TextField::mouseMove(int x, int y)
{
    const bool taken = editor.mouseMove(x, y);
    platformSetCursor(taken ? PlatformCursor::IBeam : PlatformCursor::Arrow);
    return taken;
}

void TextField::draw() const
{
    const KtRect& bounds = editor.bounds();
    const int32_t inset = editor.inset();
    fillRect(fillColour, bounds);
    if (!font)
        return;
    const KtString& text = editor.text();
    // Only a text that came in too wide (a stored name wider than the box)
    // is cut: whatever is typed fits by the editing rules.
    font->drawText(bounds.x + inset, bounds.y + inset, fittedText(*font, text, bounds.w - inset - 1));
    if (!editor.focused() || !text.text())
        return;
    const int32_t lo = std::min(editor.anchor(), editor.caret());
    const int32_t hi = std::max(editor.anchor(), editor.caret());
    if (lo == hi) {
        // Blinks once a second.
        const uint32_t now = ::tickCount();
        const KtColour& colour = now % 1000 < caretHalfPeriod ? caretBlack : caretWhite;
        const int32_t caretX = std::min(editor.edgeX(lo), bounds.x + bounds.w - 1);
        fillRect(colour, KtRect(caretX, bounds.y + inset, 1, bounds.h - 2 * inset - 2));
        // The next edge, a millisecond early: the tick count lags the clock
        // by up to that much. Only the box changes then.
        const uint32_t untilEdge = caretHalfPeriod - now % caretHalfPeriod;
        requestAreaFrameAt(getSeconds() + (untilEdge - 1) / 1000.0f, bounds);
        return;
    }
    int32_t left = editor.edgeX(lo);
    // A selection from the start of the text is lit from the box's edge.
    if (left == bounds.x + inset || left < bounds.x)
        left = bounds.x;
    const int32_t right = std::min(editor.edgeX(hi), bounds.x + bounds.w);
    fillRect(selectionColour, KtRect(left, bounds.y, right - left, bounds.h));
}

bool TextField::hasFont() const
{
    return font != nullptr;
}

int32_t TextField::charWidth(char c) const
{
    return font ? font->charWidth(c) : 0;
}

int32_t TextField::textWidth(const KtString& text) const
{
    return font ? font->textWidth(text) : 0;
}

int32_t TextField::spacing() const
{
    return font ? font->spacing() : 0;
}

bool TextField::acceptChar(int ch)
{
    return !accepts || accepts(ch);
}

void TextField::refuse()
{
    beep();
}

bool TextField::copyToClipboard(const char* text)
{
    return platformSetClipboardText(text);
}

std::size_t TextField::pasteFromClipboard(char* buffer, std::size_t capacity)
{
    return platformClipboardText(buffer, capacity);
}

bool TextField::isKeyDown(int code) const
{
    return ::isKeyDown(code);
}

uint32_t TextField::tickCount() const
{
    return ::tickCount();
}

