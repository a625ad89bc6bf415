// The player's actions and views for the whole-game tests.
#include "tests/support/player_actions.h"

#include "base/kt_events.h"
#include "base/utilities.h"
#include "puzzle/puzzle_model.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_harness.h"
#include "tests/support/scripted_run.h"
#include "widgets/kt_dialog.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace harness {

// Halves round down: x 10 with w 5 gives 12, which is inside a rectangle that is at least one
// pixel in size.
KtPoint centreOf(const KtRect& rect)
{
    return KtPoint(rect.x + rect.w / 2, rect.y + rect.h / 2);
}

void clickAt(KtPoint point, int button)
{
    click(point.x, point.y, button);
}

namespace {

void postButton(PlatformMessageType type, KtPoint point, int button)
{
    PlatformMessage m;
    m.type = type;
    m.x = point.x;
    m.y = point.y;
    m.button = button;
    post(m);
}

} // namespace

// The move goes ahead of the button message, so the pointer already stands at the point when the
// press is handled.
void pressAt(KtPoint point, int button)
{
    moveMouse(point.x, point.y);
    postButton(PlatformMessageType::MouseDown, point, button);
}

void releaseAt(KtPoint point, int button)
{
    moveMouse(point.x, point.y);
    postButton(PlatformMessageType::MouseUp, point, button);
}

void placeByClick(const Sudoku& game, int x, int y, int number, int button)
{
    // Digit key codes run on from vkDigit0, so 7 gives 0x37; the number has to be 0 to 9.
    pressKey(vkDigit0 + number);
    clickAt(cellCentre(game, x, y), button);
}

// Takes one pass over the board, column by column, and holds the last cell back until the others
// are done. The default -1, -1 matches no cell, so the loop order stands.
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
    // Stays false when the last cell already held its digit, and then no click is made on it.
    if (lastNeeded)
        placeByClick(game, lastX, lastY, game.puzzle.solution[cellIndex(lastX, lastY)]);
}

// A pauseStart or finishTime of 0 means not paused or not finished. Otherwise the time since that
// moment is taken off, which freezes the result: start 10, paused at 45, now 50 gives 50 - 10 - 5
// = 35, and the same at any later now. One reading of the time serves all terms, so they cancel
// exactly in this way.
float clockSeconds(const Sudoku& game)
{
    const float now = getSeconds();
    return now - game.clock.startTime - (game.clock.pauseStart != 0.0f ? now - game.clock.pauseStart : 0.0f) -
           (game.clock.finishTime != 0.0f ? now - game.clock.finishTime : 0.0f);
}

// Layers that are not dialogs are passed over, so a dialog is found even beneath another kind of
// layer.
KtDialogCore* openDialog()
{
    for (KtEvents* layer = topLayer(); layer; layer = layer->layerBelow())
        if (auto* dialog = dynamic_cast<KtDialogCore*>(layer))
            return dialog;
    return nullptr;
}

DecodedImage resourcePicture(const char* fileName)
{
    const char* resources = std::getenv("UMBERGRID_RESOURCES");
    return decodePng((std::string(resources ? resources : "Resources") + "/" + fileName).c_str());
}

namespace {

// Pixels are four bytes each, in the order alpha, red, green, blue. The coordinates must lie
// inside the picture, and the pointer is good only while the picture lives.
const uint8_t* picturePixel(const DecodedImage& picture, int x, int y)
{
    return picture.pixels.get() + (static_cast<std::size_t>(y) * picture.width + x) * 4;
}

} // namespace

int pictureAlpha(const DecodedImage& picture, int x, int y)
{
    return picturePixel(picture, x, y)[0];
}

uint32_t pictureColour(const DecodedImage& picture, int x, int y)
{
    const uint8_t* p = picturePixel(picture, x, y);
    return (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

std::vector<unsigned char> storedProfileBytes()
{
    std::vector<unsigned char> bytes(profileRecordSize);
    if (!readSettingsValue(KtString("Ketterby"), KtString("Umbergrid"), bytes.data(), bytes.size()))
        bytes.clear();
    return bytes;
}

// Copies the raw memory from the start of the object, so the result compares byte for byte with
// storedProfileBytes.
std::vector<unsigned char> profileBytes(const PlayerProfile& profile)
{
    std::vector<unsigned char> bytes(profileRecordSize);
    std::memcpy(bytes.data(), static_cast<const void*>(&profile), bytes.size());
    return bytes;
}

namespace {

// Taken before any run changes the working folder, so that a relative name
// means the folder the test was started in.
const std::string screensFolder = [] {
    const char* folder = std::getenv("UMBERGRID_SCREENS");
    return folder && *folder ? std::filesystem::absolute(folder).string() : std::string();
}();

} // namespace

bool dialogOpen(Sudoku&)
{
    return openDialog() != nullptr;
}

bool dialogClosed(Sudoku&)
{
    return openDialog() == nullptr;
}

void saveScreenshot(const char* name)
{
    if (screensFolder.empty())
        return;
    // With an error_code a folder that cannot be made does not throw; the save is tried either
    // way.
    std::error_code error;
    std::filesystem::create_directories(screensFolder, error);
    saveFramePng((screensFolder + "/" + name + ".png").c_str());
}

} // namespace harness
