// The hint over the play screen: the cells and houses of the hint marked on
// the board and its sentence on a card in the left column. A hint of
// several steps shows them in turn on the same card, ending with the digit
// they lead to: H, Enter, Space, the right arrow or a click goes on (and
// closes after the last), the left arrow or Backspace goes back, any other
// key closes. A hint of one step closes on any key or click. It swallows
// the input meant for the screen below; the clock runs on meanwhile.
#pragma once

#include "base/kt_events.h"
#include "media/kt_sprite.h"
#include "play/hint.h"

#include <string>
#include <vector>

class PlayScreen;

class HintLayer : public KtEvents {
public:
    // Joins the layers on top; its owner runs a loop, which the layer ends
    // when it is dismissed.
    HintLayer(const PlayScreen& screen, Hint hint);

    void onDraw() override;
    void onKeyDown(int code) override;
    // A press is swallowed; its release goes on (or closes the hint), so
    // neither reaches the board or the buttons.
    void onMouseDown(int x, int y, int button) override;
    void onMouseUp(int x, int y, int button) override;
    // The pointer is followed below, so that hovering is right once the hint
    // has gone.
    void onMouseMove(int x, int y) override;

    // The stage on the card, from 0, and its sentence as it is written.
    size_t shownStage() const { return shown; }
    const std::vector<std::string>& lines() const { return pages[shown]; }

    const Hint hint;

private:
    const HintStage& stage() const { return hint.stages[shown]; }
    void forward();
    void back();
    void close();
    // The board's marks, back to front.
    void drawHouses() const;
    void drawCells(const KtSprite& sprite, const CellSet& cells) const;
    void drawCandidates() const;
    void drawSentence() const;

    const PlayScreen& screen;
    const std::vector<std::vector<std::string>> pages; // each stage's lines
    size_t shown = 0;
    int loopLevel; // the depth of the loop the owner runs for the layer
};
