// The text box layer: input routed to the editor or down the stack, the
// I-beam over the box, the repeat of held keys and the drawing.
#include "widgets/kt_textbox.h"

#include "display/display.h"
#include "base/frame_requests.h"
#include "base/utilities.h"
#include "platform/platform.h"

#include <cstdio>

namespace {

// Counts every text box of the run: the first gets id 1.
int32_t textboxCounter = 0;

} // namespace

int32_t lastTextboxId()
{
    return textboxCounter;
}

// The callback lets the field ask the layers about a character under this box's id. It captures
// this layer, so the field must not outlive it; as a member it doesn't.
KtTextboxCore::KtTextboxCore(KtTextbox& box, const KtFont* textFont, KtColour fill, KtColour selection,
                             const KtString& initialText, KtRect bounds)
    : owner(box), field(textFont, fill, selection, initialText, bounds,
                        [this](int ch) { return askAcceptChar(owner.id, ch); }),
      editor(field.editor)
{
    // A missing font is only reported; construction goes on.
    if (!textFont)
        std::fputs("Initializing KtTextbox with a NULL font value.", stderr);
}

KtTextboxCore::~KtTextboxCore()
{
    // The box can go away with the pointer still over it, and no later mouse move would reach this
    // layer to replace the I-beam.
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
    // Unlike a key press, a release goes both to the editor and down the stack. The editor isn't
    // told which key it was.
    editor.keyUp();
    forwardKeyUp(code);
}

void KtTextboxCore::onMouseDoubleClick(int x, int y, int button)
{
    // At frame rate 0 the change is drawn at once; otherwise it is left to the frames.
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
    if (!field.mouseMove(x, y)) {
        forwardMouseMove(x, y);
        return;
    }
    // A plain move over the box asks for no redraw; only a drag, which can change the selection,
    // does.
    if (editor.dragging() && frameRate() == 0)
        redraw();
}

void KtTextboxCore::onMouseUp(int x, int y, int button)
{
    // The editor hears of the release wherever it falls, so a drag that began in the box also ends
    // outside it.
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
    field.draw();
}

// The id is declared before core and so is already set when the layer receives this box.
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
    // Position 0 is the top of the stack.
    if (core)
        core->moveLayer(0);
}

void KtTextbox::draw() const
{
    if (core)
        core->draw();
}
