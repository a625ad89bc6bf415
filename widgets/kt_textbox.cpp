// The text box layer: input routed to the editor or down the stack, the
// I-beam over the box, the repeat of held keys and the drawing.
#include "widgets/kt_textbox.h"

#include "display/display.h"
#include "display/beep.h"
#include "base/frame_requests.h"
#include "base/utilities.h"
#include "media/text_fitting.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdio>

namespace {

// Counts every text box of the run: the first gets id 1.
int32_t textboxCounter = 0;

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

int32_t lastTextboxId()
{
    return textboxCounter;
}

KtTextboxCore::KtTextboxCore(KtTextbox& box, const KtFont* textFont, KtColour fill, KtColour selection,
                             const KtString& initialText, KtRect bounds)
    : owner(box), font(textFont), fillColour(fill), selectionColour(selection),
      editor(*this, bounds, insetFor(textFont, bounds), initialText)
{
    if (!font)
        std::fputs("Initializing KtTextbox with a NULL font value.", stderr);
}

KtTextboxCore::~KtTextboxCore()
{
    platformSetCursor(PlatformCursor::Arrow);
}

void KtTextboxCore::onCommand(int id)
{
    forwardCommand(id);
}

void KtTextboxCore::onChar(int ch)
{
    if (!editor.typeChar(ch))
        forwardChar(ch);
}

void KtTextboxCore::onKeyDown(int code)
{
    if (!editor.keyDown(code))
        forwardKeyDown(code);
}

void KtTextboxCore::onKeyUp(int code)
{
    editor.keyUp();
    forwardKeyUp(code);
}

void KtTextboxCore::onMouseDoubleClick(int x, int y, int button)
{
    if (!editor.mouseDoubleClick(x, y))
        forwardMouseDoubleClick(x, y, button);
    else if (frameRate() == 0)
        redraw();
}

void KtTextboxCore::onMouseDown(int x, int y, int button)
{
    if (!editor.mouseDown(x, y))
        forwardMouseDown(x, y, button);
    else if (frameRate() == 0)
        redraw();
}

void KtTextboxCore::onMouseMove(int x, int y)
{
    if (!editor.mouseMove(x, y)) {
        platformSetCursor(PlatformCursor::Arrow);
        forwardMouseMove(x, y);
        return;
    }
    platformSetCursor(PlatformCursor::IBeam);
    if (editor.dragging() && frameRate() == 0)
        redraw();
}

void KtTextboxCore::onMouseUp(int x, int y, int button)
{
    editor.mouseUp();
    forwardMouseUp(x, y, button);
}

void KtTextboxCore::onMouseWheel(int x, int y, int zero, int direction)
{
    forwardMouseWheel(x, y, zero, direction);
}

bool KtTextboxCore::onAcceptChar(int id, int ch)
{
    return forwardAcceptChar(id, ch);
}

void KtTextboxCore::onFrame()
{
    if (editor.frame())
        markPictureChanged();
    // A held key repeats at the frames' pace.
    if (editor.repeatPending())
        requestFrameWorkAt(getSeconds());
}

bool KtTextboxCore::takesTyping() const
{
    return editor.focused();
}

void KtTextboxCore::draw() const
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

bool KtTextboxCore::hasFont() const
{
    return font != nullptr;
}

int32_t KtTextboxCore::charWidth(char c) const
{
    return font ? font->charWidth(c) : 0;
}

int32_t KtTextboxCore::textWidth(const KtString& text) const
{
    return font ? font->textWidth(text) : 0;
}

int32_t KtTextboxCore::spacing() const
{
    return font ? font->spacing() : 0;
}

bool KtTextboxCore::acceptChar(int ch)
{
    return askAcceptChar(owner.id, ch);
}

void KtTextboxCore::refuse()
{
    beep();
}

bool KtTextboxCore::copyToClipboard(const char* text)
{
    return platformSetClipboardText(text);
}

std::size_t KtTextboxCore::pasteFromClipboard(char* buffer, std::size_t capacity)
{
    return platformClipboardText(buffer, capacity);
}

bool KtTextboxCore::isKeyDown(int code) const
{
    return ::isKeyDown(code);
}

uint32_t KtTextboxCore::tickCount() const
{
    return ::tickCount();
}

KtTextbox::KtTextbox(const KtFont* font, KtColour fillColour, KtColour selectionColour,
                     const KtString& initialText, KtRect bounds)
    : id(++textboxCounter),
      core(new KtTextboxCore(*this, font, fillColour, selectionColour, initialText, bounds))
{
}

KtTextbox::~KtTextbox()
{
    core.reset();
}

KtString KtTextbox::text() const
{
    return core ? core->editor.text() : KtString();
}

void KtTextbox::selectAll()
{
    if (core)
        core->editor.selectAll();
}

void KtTextbox::raise()
{
    if (core)
        core->moveLayer(0);
}

void KtTextbox::draw() const
{
    if (core)
        core->draw();
}
