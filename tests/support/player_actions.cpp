// The player's actions and views for the whole-game tests.
#include "tests/support/player_actions.h"

#include "app/kt_events.h"
#include "app/utilities.h"
#include "puzzle/puzzle_model.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "widgets/kt_dialog.h"

#include <cstdlib>
#include <string>

namespace harness {

KtPoint cellCentre(const Sudoku& game, int x, int y)
{
    const int w = game.zoneSprites[0].width();
    const int h = game.zoneSprites[0].height();
    return KtPoint(175 + x * w + w / 2, 46 + y * h + h / 2);
}

KtPoint centreOf(const KtRect& rect)
{
    return KtPoint(rect.x + rect.w / 2, rect.y + rect.h / 2);
}

void clickAt(KtPoint point, int button)
{
    click(point.x, point.y, button);
}

void placeByClick(const Sudoku& game, int x, int y, int number, int button)
{
    pressKey(vkDigit0 + number);
    clickAt(cellCentre(game, x, y), button);
}

void solveByClicks(const Sudoku& game, int lastX, int lastY)
{
    bool lastNeeded = false;
    for (int x = 0; x < boardSize; ++x) {
        for (int y = 0; y < boardSize; ++y) {
            const int digit = game.puzzle.solution[cellIndex(x, y)];
            if (game.puzzle.cell(x, y).value == digit)
                continue;
            if (x == lastX && y == lastY)
                lastNeeded = true;
            else
                placeByClick(game, x, y, digit);
        }
    }
    if (lastNeeded)
        placeByClick(game, lastX, lastY, game.puzzle.solution[cellIndex(lastX, lastY)]);
}

float clockSeconds(const Sudoku& game)
{
    const float now = getSeconds();
    return now - game.startTime - (game.pauseStart != 0.0f ? now - game.pauseStart : 0.0f) -
           (game.finishTime != 0.0f ? now - game.finishTime : 0.0f);
}

KtDialogCore* openDialog()
{
    for (KtEvents* layer = topLayer(); layer; layer = layer->layerBelow())
        if (auto* dialog = dynamic_cast<KtDialogCore*>(layer))
            return dialog;
    return nullptr;
}

void saveScreenshot(const char* name)
{
    const char* folder = std::getenv("UMBERGRID_SCREENS");
    if (!folder || !*folder)
        return;
    saveFramePng((std::string(folder) + "/" + name + ".png").c_str());
}

} // namespace harness
