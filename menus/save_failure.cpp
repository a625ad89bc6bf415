// Saving the profile while the game runs. A save that fails is told on the
// standard error stream (by the store) every time and, the first time in a
// run, by a dialog that says where and why in the main font.
#include "menus/save_failure.h"

#include "app/sudoku.h"
#include "base/latin1_text.h"
#include "media/text_fitting.h"
#include "widgets/dialog_buttons.h"
#include "widgets/kt_dialog.h"

#include <cctype>
#include <string>

namespace {

constexpr int32_t linesTop = 292;
constexpr int32_t lineStep = 22;
constexpr int32_t cardCentreX = 400;
constexpr std::size_t fileLinesAtMost = 2;

// What the font can draw of UTF-8 text: its Latin-1 letters, '?' for others.
std::string latin1Of(const std::string& utf8)
{
    std::string latin1;
    const char* const end = utf8.data() + utf8.size();
    for (const char* p = utf8.data(); p < end;) {
        const char32_t c = nextUtf8Character(p, end);
        latin1 += isPrintableLatin1(c) ? static_cast<char>(c) : '?';
    }
    return latin1;
}

bool fits(const KtFont& font, const std::string& text, int32_t room)
{
    return font.textWidth(KtString::fromText(text.c_str())) <= room;
}

// The length of the longest beginning of the text that ends with a '/' and
// fits; 0 when none does.
std::size_t widestFolderCut(const KtFont& font, const std::string& text, int32_t room)
{
    std::size_t cut = 0;
    for (std::size_t slash = text.find('/', 1); slash != std::string::npos; slash = text.find('/', slash + 1)) {
        if (!fits(font, text.substr(0, slash + 1), room))
            break;
        cut = slash + 1;
    }
    return cut;
}

void addFileLines(const KtFont& font, std::string file, int32_t room, std::vector<KtString>& lines)
{
    for (std::size_t made = 1; made < fileLinesAtMost && !fits(font, file, room); ++made) {
        const std::size_t cut = widestFolderCut(font, file, room);
        if (cut == 0)
            break;
        lines.push_back(KtString::fromText(file.substr(0, cut).c_str()));
        file.erase(0, cut);
    }
    lines.push_back(fittedText(font, KtString::fromText(file.c_str()), room));
}

void drawCentredLines(const KtFont& font, const std::vector<KtString>& lines)
{
    int32_t y = linesTop;
    for (const KtString& line : lines) {
        font.drawText(cardCentreX - font.textWidth(line) / 2, y, line);
        y += lineStep;
    }
}

} // namespace

std::vector<KtString> saveFailureLines(const KtFont& font, const StoreFailure& failure, int32_t room)
{
    std::vector<KtString> lines;
    if (!failure.file.empty())
        addFileLines(font, latin1Of(failure.file), room, lines);
    std::string reason = latin1Of(failure.reason);
    if (!reason.empty())
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    lines.push_back(fittedText(font, KtString::fromText(reason.c_str()), room));
    return lines;
}

void Sudoku::saveProfile()
{
    StoreFailure failure;
    if (profile.save(&failure) || saveFailureTold)
        return;
    saveFailureTold = true;
    const std::vector<KtString> lines = saveFailureLines(mainFont, failure);
    KtButton done = dialogButton(KtPoint(339, 364), "done");
    showMessageDialog(KtString::fromText(dialogBackgroundFile), KtString("dialog_save_failed.png"), done,
                      [&] { drawCentredLines(mainFont, lines); });
}
