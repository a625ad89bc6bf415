// The push button of the dialogs: three images at a fixed place that report
// a click as a command id. KtButton, held by the code that opens a dialog,
// keeps the id, the rectangle, the images and the sounds; its layer,
// KtButtonCore, takes the mouse events that fall on the rectangle and passes
// everything else down. The dialog draws the button.
#pragma once

#include "base/kt_events.h"
#include "base/kt_string.h"
#include "media/kt_sound.h"
#include "media/kt_sprite.h"
#include "base/kt_types.h"

#include <cstdint>
#include <memory>

class KtButton;

// How long a completed click shows the released button before its command
// is sent.
constexpr float buttonClickPause = 0.25f;

class KtButtonCore : public KtEvents {
public:
    explicit KtButtonCore(KtButton& owner);

    void onCommand(int id) override;
    bool onCloseQuery() override;
    void onChar(int ch) override;
    void onKeyDown(int code) override;
    void onKeyUp(int code) override;
    void onMouseDoubleClick(int x, int y, int button) override;
    void onMouseDown(int x, int y, int button) override;
    void onMouseMove(int x, int y) override;
    void onMouseUp(int x, int y, int button) override;
    void onMouseWheel(int x, int y, int zero, int direction) override;
    bool onAcceptChar(int id, int ch) override;

    KtButton& owner;
    KtPoint pointer{-1, -1}; // the last pointer position seen
    bool pressed = false;    // a press began inside and is not released yet
    bool hover = false;      // the pointer is inside; kept only without frames

private:
    bool inside() const;
};

class KtButton {
public:
    // The next id; the three images and two sounds from their files (a null
    // name loads nothing); the layer goes on top. The rectangle is the normal
    // image's, at the position.
    KtButton(KtPoint position, const KtString& normalFile, const KtString& downFile,
             const KtString& highlightFile, const KtString& pressSoundFile = KtString(),
             const KtString& clickSoundFile = KtString());
    // The layer goes first, then the sounds and the images.
    ~KtButton();
    KtButton(const KtButton&) = delete;
    KtButton& operator=(const KtButton&) = delete;

    // The pressed, highlighted or normal image, stretched into the rectangle.
    void draw() const;
    // Puts the layer on top of the stack.
    void bringToTop();

    int32_t id;
    KtRect rect;
    KtSprite normal;
    KtSprite down;
    KtSprite highlight;
    KtSound pressSound;
    KtSound clickSound;
    std::unique_ptr<KtButtonCore> core;
};

// The id the last button built took; 0 before the first.
int32_t lastButtonId();
