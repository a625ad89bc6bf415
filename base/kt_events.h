// Event layers: every screen, dialog and widget is a KtEvents on one global
// stack. Input goes to the top layer, which may forward what it does not
// take; drawing, frames, activation, the window going out of sight and
// coming back, and the close question are broadcast.
// The module also tracks held keys and buttons so that every press gets
// exactly one release, and translates virtual-key codes into the game's own
// key codes.
#pragma once

class KtEvents {
public:
    KtEvents();
    virtual ~KtEvents();

    KtEvents(const KtEvents&) = delete;
    KtEvents& operator=(const KtEvents&) = delete;

    virtual void onCommand(int id);
    virtual void onDraw();
    virtual bool onCloseQuery();
    virtual void onChar(int ch);
    virtual void onKeyDown(int code);
    virtual void onKeyUp(int code);
    virtual void onMouseDoubleClick(int x, int y, int button);
    virtual void onMouseDown(int x, int y, int button);
    virtual void onMouseMove(int x, int y);
    virtual void onMouseUp(int x, int y, int button);
    virtual void onMouseWheel(int x, int y, int zero, int direction);
    virtual void onDeactivate();
    virtual void onActivate();
    virtual bool onAcceptChar(int id, int ch);
    virtual void onFrame();
    // The layer takes typed text now (a focused text box): keys that act
    // anywhere else, F11, are typing here.
    virtual bool takesTyping() const;
    // The window went out of the player's sight (minimised or hidden), and
    // came back; each change is told once.
    virtual void onHide();
    virtual void onShow();

    // With position 0 (the only one used): takes the layer out of the stack
    // and puts it back on top.
    void moveLayer(int position);

    KtEvents* layerBelow() const { return below; }
    KtEvents* layerAbove() const { return above; }

protected:
    void forwardCommand(int id);
    void forwardChar(int ch);
    void forwardKeyDown(int code);
    void forwardKeyUp(int code);
    void forwardMouseDoubleClick(int x, int y, int button);
    void forwardMouseDown(int x, int y, int button);
    void forwardMouseMove(int x, int y);
    void forwardMouseUp(int x, int y, int button);
    void forwardMouseWheel(int x, int y, int zero, int direction);
    bool forwardAcceptChar(int id, int ch);

private:
    void push();
    void unlink();

    KtEvents* below = nullptr;
    KtEvents* above = nullptr;
};

KtEvents* topLayer();
// Counts every push and removal of a layer: a dialog opened or closed.
unsigned layerStackChanges();
KtEvents* bottomLayer();

void sendCommand(int id);
void drawLayers();
bool queryCloseLayers();
void sendChar(int ch);
void sendKeyDown(int code);
void sendKeyUp(int code);
void sendMouseDown(int x, int y, int button);
void sendMouseMove(int x, int y);
void sendMouseUp(int x, int y, int button);
void sendMouseWheel(int x, int y, int zero, int direction);
void deactivateLayers();
void activateLayers();
// Top down, as activation: the window went out of sight, or came back.
void hideLayers();
void showLayers();
bool askAcceptChar(int id, int ch);
void frameLayers();

// A key with this game key code is held.
bool isKeyDown(int code);
// Whether Shift was held as the key being handled went down: as the window
// reported it with that press (setKeyShift), or as a Shift key the layers
// saw go down and not up yet.
bool shiftHeld();
// Whether a Ctrl key the layers saw go down is held.
bool ctrlHeld();
// Whether an Alt key the layers saw go down is held.
bool altHeld();
// The Shift state the window reported with the key press about to be sent.
void setKeyShift(bool held);
// Frees every held-input node; called when the last layer goes.
void freeInputLists();

// Game key codes from a virtual-key code (plus 1000 for an extended key).
// Keys outside the table give the complement of their code, always negative.
int translateKey(int virtualKey);

// The game key codes the program names.
enum KeyCode {
    KeyEscape = 1, KeyEnter = 2, KeyBackspace = 3, KeySpace = 4, KeyTab = 5,
    KeyCapsLock = 6, KeyShift = 7, KeyCtrl = 8, KeyAlt = 9, KeyWindows = 11,
    KeyA = 12, KeyB = 13, KeyC = 14, KeyH = 19, KeyP = 27, KeyS = 30, KeyT = 31, KeyY = 36, KeyZ = 37, Key0 = 38, Key9 = 47,
    KeyGrave = 48, KeyMinus = 49, KeyEquals = 50, KeyLeftBracket = 51,
    KeyRightBracket = 52, KeyBackslash = 53, KeySemicolon = 54,
    KeyApostrophe = 55, KeyComma = 56, KeyFullStop = 57, KeySlash = 58,
    KeyInsert = 60, KeyDelete = 61, KeyHome = 62, KeyEnd = 63,
    KeyPageUp = 64, KeyPageDown = 65,
    KeyLeft = 66, KeyUp = 67, KeyRight = 68, KeyDown = 69,
    KeyPad0 = 70, KeyPad9 = 79, KeyPadDecimal = 80, KeyPadEnter = 81,
    KeyPadPlus = 82, KeyPadMinus = 83, KeyNumLock = 85, KeyPadSlash = 87,
    KeyPadStar = 88, KeyF1 = 89, KeyF11 = 99, KeyF13 = 101, KeyScrollLock = 103, KeyPause = 104,
    // The keypad's arrow and Delete keys without Num Lock: outside the
    // table, they arrive as the complements of their virtual-key codes.
    KeyPadLeft = ~37, KeyPadUp = ~38, KeyPadRight = ~39, KeyPadDown = ~40, KeyPadDelete = ~46,
};

// Mouse buttons as the layers see them.
enum MouseButton {
    MouseNoExtra = 0, MouseLeft = 1, MouseRight = 2, MouseMiddle = 3,
    MouseExtra1 = 4, MouseExtra2 = 5,
};
