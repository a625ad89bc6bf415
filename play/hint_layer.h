// The hint over the play screen: the cells and houses of the hint marked on
// the board and its sentence on a card in the left column. It swallows the
// input meant for the screen below and closes on any key or click; the
// clock runs on meanwhile.
#pragma once

#include "base/kt_events.h"
#include "media/kt_sprite.h"
#include "play/hint.h"

#include <string>
#include <vector>

class Sudoku;

class HintLayer : public KtEvents {
public:
    // Joins the layers on top; its owner runs a loop, which the layer ends
    // when it is dismissed.
    HintLayer(const Sudoku& game, Hint hint);

    void onDraw() override;
    // Any key closes the hint.
    void onKeyDown(int code) override;
    // A press is swallowed; its release closes the hint, so neither reaches
    // the board or the buttons.
    void onMouseDown(int x, int y, int button) override;
    void onMouseUp(int x, int y, int button) override;
    // The pointer is followed below, so that hovering is right once the hint
    // has gone.
    void onMouseMove(int x, int y) override;

    const Hint hint;
    const std::vector<std::string> lines; // the sentence as it is written

private:
    void close();
    // The board's marks, back to front.
    void drawHouses() const;
    void drawCells(const KtSprite& sprite, const CellSet& cells) const;
    void drawCandidates() const;
    void drawSentence() const;

    const Sudoku& game;
    int loopLevel; // the depth of the loop the owner runs for the layer
};
