// The layer stack, its send and broadcast functions, the held-input
// bookkeeping and the key table.
#include "base/kt_events.h"

#include "base/frame_requests.h"

#include <new>

namespace {

// Keeps the stack of event layers as a doubly linked list and passes window input to it. Input
// goes to the top layer alone, which may hand it one layer down with the forward functions, while
// drawing, frame work and window changes visit the layers in turn. Presses are recorded before
// their handler runs and releases are struck off before theirs, so isKeyDown already tells the new
// state inside a handler. All of it rests on unguarded globals, so calls have to come from one
// thread at a time.
KtEvents* top = nullptr;
KtEvents* bottom = nullptr;
// Counts links and unlinks, so moving a layer to the top adds two. Compare it with an earlier
// reading for a difference; the size of the number says nothing about how many layers there are.
unsigned stackChanges = 0;

// One held key or button. The code alone does not identify it: keys and mouse buttons share the
// list, so isMouse is compared along with it.
struct PressedInput {
    int code;
    bool isMouse;
    PressedInput* next;
};

// Held keys and buttons, newest first, and released nodes kept for reuse.
PressedInput* pressedInputs = nullptr;
// Released nodes wait here for the next press, so memory is allocated only when more inputs are
// held at once than ever since the lists were last freed.
PressedInput* freeInputs = nullptr;
// The Shift state the window reported with the key press being sent.
bool reportedShift = false;

// Reads top at the moment of the call, because an earlier handler in the same run of releases may
// have changed the stack.
void deliverRelease(int code, bool isMouse, int x, int y)
{
    if (!top)
        return;
    if (isMouse)
        top->onMouseUp(x, y, code);
    else
        top->onKeyUp(code);
}

// Strikes an input off the record and answers true when it was held; the caller then sends the
// release event. For an input not on record it sends the events itself and answers false, so the
// caller sends none. With A and then B held, a release of C gives onKeyUp for B, then for A, and
// nothing for C.
bool releaseInput(int code, bool isMouse, int x, int y)
{
    // Walks the links rather than the nodes, so taking out the head needs no case of its own.
    for (PressedInput** link = &pressedInputs; *link; link = &(*link)->next) {
        PressedInput* node = *link;
        if (node->code == code && node->isMouse == isMouse) {
            *link = node->next;
            node->next = freeInputs;
            freeInputs = node;
            return true;
        }
    }
    // Not recorded: release every held input of the same kind, newest
    // first, each with its own event. The walk restarts from the head after
    // each release, since a handler may press or release more.
    bool releasedOne = true;
    while (releasedOne) {
        releasedOne = false;
        for (PressedInput* node = pressedInputs; node; node = node->next) {
            if (node->isMouse == isMouse) {
                int heldCode = node->code;
                // This inner call finds its node and returns from the first loop, so the recursion
                // goes one level deep. The node has to be off the list before the handler runs, or
                // the restarted walk would meet it again.
                releaseInput(heldCode, isMouse, x, y);
                deliverRelease(heldCode, isMouse, x, y);
                releasedOne = true;
                break;
            }
        }
    }
    return false;
}

// Records a press at the head of the list and keeps each input there once: an input still on
// record first gets its release event, so a handler sees a release between two presses. A key sent
// down repeatedly while held therefore gives down, up, down.
void pressInput(int code, bool isMouse, int x, int y)
{
    for (PressedInput* node = pressedInputs; node; node = node->next) {
        if (node->code == code && node->isMouse == isMouse) {
            // Its release was missed: deliver it now.
            if (releaseInput(code, isMouse, x, y))
                deliverRelease(code, isMouse, x, y);
            break;
        }
    }
    PressedInput* node = freeInputs;
    if (node)
        freeInputs = node->next;
    else
        node = new (std::nothrow) PressedInput;
    // Without memory the press goes unrecorded, though the caller still sends its event. Its later
    // release then counts as one not on record.
    if (!node)
        return;
    node->code = code;
    node->isMouse = isMouse;
    node->next = pressedInputs;
    pressedInputs = node;
}

// Takes the head by reference and leaves it null, so the list can be filled again or freed a
// second time.
void freeList(PressedInput*& head)
{
    while (head) {
        PressedInput* next = head->next;
        delete head;
        head = next;
    }
}

} // namespace

// A layer is on top of the stack as soon as this base part is built, before the derived
// constructor's body runs.
KtEvents::KtEvents()
{
    push();
}

KtEvents::~KtEvents()
{
    // Unlinking comes first because top then tells whether this was the last layer; only then do
    // the input lists go.
    unlink();
    if (!top)
        freeInputLists();
}

// Every change of the stack may change the picture.
void KtEvents::push()
{
    markPictureChanged();
    ++stackChanges;
    // Both links are set afresh, which lets moveLayer push a layer whose links are left over from
    // unlink.
    below = top;
    above = nullptr;
    if (top)
        top->above = this;
    top = this;
    if (!bottom)
        bottom = this;
}

// Each neighbour is joined to the other, and where there is none, bottom or top takes its place.
// Removing the only layer leaves both null. The layer's own links stay as they were.
void KtEvents::unlink()
{
    markPictureChanged();
    ++stackChanges;
    (below ? below->above : bottom) = above;
    (above ? above->below : top) = below;
}

// Position 0 means the top; any other value leaves the stack alone.
void KtEvents::moveLayer(int position)
{
    if (position != 0)
        return;
    unlink();
    push();
}

// A layer that does not override a handler swallows the event: these defaults do not pass it down.
// A layer that wants the one beneath to have it calls the matching forward function.
void KtEvents::onCommand(int) {}
void KtEvents::onDraw() {}
bool KtEvents::onCloseQuery() { return true; }
void KtEvents::onChar(int) {}
void KtEvents::onKeyDown(int) {}
void KtEvents::onKeyUp(int) {}
void KtEvents::onMouseDoubleClick(int, int, int) {}
void KtEvents::onMouseDown(int, int, int) {}
void KtEvents::onMouseMove(int, int) {}
void KtEvents::onMouseUp(int, int, int) {}
void KtEvents::onMouseWheel(int, int, int, int) {}
void KtEvents::onDeactivate() {}
void KtEvents::onActivate() {}
bool KtEvents::onAcceptChar(int, int) { return true; }
void KtEvents::onFrame() {}
bool KtEvents::takesTyping() const { return false; }
void KtEvents::onHide() {}
void KtEvents::onShow() {}

// Each forward goes one layer down and ends there unless that layer forwards in turn; at the
// bottom it does nothing.
void KtEvents::forwardCommand(int id) { if (below) below->onCommand(id); }
void KtEvents::forwardChar(int ch) { if (below) below->onChar(ch); }
void KtEvents::forwardKeyDown(int code) { if (below) below->onKeyDown(code); }
void KtEvents::forwardKeyUp(int code) { if (below) below->onKeyUp(code); }
void KtEvents::forwardMouseDoubleClick(int x, int y, int button) { if (below) below->onMouseDoubleClick(x, y, button); }
void KtEvents::forwardMouseDown(int x, int y, int button) { if (below) below->onMouseDown(x, y, button); }
void KtEvents::forwardMouseMove(int x, int y) { if (below) below->onMouseMove(x, y); }
void KtEvents::forwardMouseUp(int x, int y, int button) { if (below) below->onMouseUp(x, y, button); }
void KtEvents::forwardMouseWheel(int x, int y, int zero, int direction) { if (below) below->onMouseWheel(x, y, zero, direction); }
bool KtEvents::forwardAcceptChar(int, int) { return true; }

KtEvents* topLayer() { return top; }
unsigned layerStackChanges() { return stackChanges; }
KtEvents* bottomLayer() { return bottom; }

void sendCommand(int id) { if (top) top->onCommand(id); }
void sendChar(int ch) { if (top) top->onChar(ch); }
void sendMouseMove(int x, int y) { if (top) top->onMouseMove(x, y); }
void sendMouseWheel(int x, int y, int zero, int direction) { if (top) top->onMouseWheel(x, y, zero, direction); }

bool askAcceptChar(int id, int ch)
{
    if (top)
        top->onAcceptChar(id, ch);
    return true;
}

void sendKeyDown(int code)
{
    // May send a missed release first, whose handler can change the stack, so top is read
    // afterwards.
    pressInput(code, false, 0, 0);
    if (top)
        top->onKeyDown(code);
}

void sendKeyUp(int code)
{
    if (releaseInput(code, false, 0, 0) && top)
        top->onKeyUp(code);
}

void sendMouseDown(int x, int y, int button)
{
    pressInput(button, true, x, y);
    if (top)
        top->onMouseDown(x, y, button);
}

void sendMouseUp(int x, int y, int button)
{
    if (releaseInput(button, true, x, y) && top)
        top->onMouseUp(x, y, button);
}

// Broadcasts read the next link only after the handler returns, so a layer
// pushed during a bottom-up walk is visited in the same pass.
void drawLayers()
{
    // Bottom up, so that upper layers paint over lower ones.
    for (KtEvents* layer = bottom; layer; layer = layer->layerAbove())
        layer->onDraw();
}

void frameLayers()
{
    for (KtEvents* layer = bottom; layer; layer = layer->layerAbove())
        layer->onFrame();
}

bool queryCloseLayers()
{
    // The first layer to refuse ends the walk, so those beneath it are not asked. With no layers
    // the answer is yes.
    for (KtEvents* layer = top; layer; layer = layer->layerBelow())
        if (!layer->onCloseQuery())
            return false;
    return true;
}

namespace {

// Tells every layer, top down.
void broadcastTopDown(void (KtEvents::*handler)())
{
    // The call through the member pointer is still virtual and reaches each layer's override. A
    // layer pushed on top during the walk is not told, as the walk is already going down.
    for (KtEvents* layer = top; layer; layer = layer->layerBelow())
        (layer->*handler)();
}

} // namespace

void deactivateLayers() { broadcastTopDown(&KtEvents::onDeactivate); }
void activateLayers() { broadcastTopDown(&KtEvents::onActivate); }
void hideLayers() { broadcastTopDown(&KtEvents::onHide); }
void showLayers() { broadcastTopDown(&KtEvents::onShow); }

bool isKeyDown(int code)
{
    for (PressedInput* node = pressedInputs; node; node = node->next)
        if (!node->isMouse && node->code == code)
            return true;
    return false;
}

void setKeyShift(bool held)
{
    reportedShift = held;
}

bool shiftHeld()
{
    // Either source is enough: the state reported with the key press covers a Shift whose own
    // press was not recorded.
    return reportedShift || isKeyDown(KeyShift);
}

bool ctrlHeld()
{
    return isKeyDown(KeyCtrl);
}

bool altHeld()
{
    return isKeyDown(KeyAlt);
}

// Forgets held inputs without sending releases; isKeyDown answers false for everything until the
// next press. The reported Shift state is kept.
void freeInputLists()
{
    freeList(pressedInputs);
    freeList(freeInputs);
}

int translateKey(int vk)
{
    switch (vk) {
    case 27: return KeyEscape;
    case 13: return KeyEnter;
    case 8: return KeyBackspace;
    case 32: return KeySpace;
    case 9: return KeyTab;
    case 20: return KeyCapsLock;
    case 16: return KeyShift;
    // Both codes become one key, so isKeyDown(KeyCtrl) answers for either.
    case 17: case 1017: return KeyCtrl;
    case 18: case 1018: return KeyAlt;
    case 1091: return KeyWindows;
    case 192: return KeyGrave;
    case 189: return KeyMinus;
    case 187: return KeyEquals;
    case 219: return KeyLeftBracket;
    case 221: return KeyRightBracket;
    case 220: return KeyBackslash;
    case 186: return KeySemicolon;
    case 222: return KeyApostrophe;
    case 188: return KeyComma;
    case 190: return KeyFullStop;
    case 191: return KeySlash;
    case 1045: return KeyInsert;
    case 1046: return KeyDelete;
    case 1036: return KeyHome;
    case 1035: return KeyEnd;
    case 1033: return KeyPageUp;
    case 1034: return KeyPageDown;
    case 1037: return KeyLeft;
    case 1038: return KeyUp;
    case 1039: return KeyRight;
    case 1040: return KeyDown;
    case 110: return KeyPadDecimal;
    case 1013: return KeyPadEnter;
    case 107: return KeyPadPlus;
    case 109: return KeyPadMinus;
    case 1144: return KeyNumLock;
    case 1111: return KeyPadSlash;
    case 106: return KeyPadStar;
    case 145: return KeyScrollLock;
    case 19: return KeyPause;
    default: break;
    }
    // The ranges count on the Key constants running in the same unbroken order: 67 gives KeyA + 2.
    if (vk >= 65 && vk <= 90)
        return KeyA + (vk - 65);
    if (vk >= 48 && vk <= 57)
        return Key0 + (vk - 48);
    if (vk >= 96 && vk <= 105)
        return KeyPad0 + (vk - 96);
    if (vk >= 112 && vk <= 124)
        return KeyF1 + (vk - 112);
    // An unknown code comes back as its bitwise complement, so 200 gives -201: different unknown
    // codes stay different, and the original can be had back by complementing again.
    return ~vk;
}
