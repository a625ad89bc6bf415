// Saving the profile while the game runs. A save that fails is told on the
// standard error stream (by the store) every time and, the first time in a
// run, by a dialog that says where and why in the main font; the dialog
// that tells a file's failure, where and why, serves the kept game too.
#include "menus/save_failure.h"

#include "base/latin1_text.h"
#include "layout/screen_layout.h"
#include "media/text_fitting.h"
#include "widgets/dialog_buttons.h"
#include "widgets/kt_dialog.h"

#include <cctype>
#include <string>

namespace {

constexpr int32_t linesTop = 292;
constexpr int32_t lineStep = 22;
constexpr int32_t cardCentreX = 400;
constexpr std::size_t linesAtMost = 3; // more would run into the button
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

// The length of the longest beginning of the text that ends with the
// separator and fits; 0 when none does.
std::size_t widestCut(const KtFont& font, const std::string& text, char separator, int32_t room)
{
    std::size_t cut = 0;
    for (std::size_t at = text.find(separator, 1); at != std::string::npos; at = text.find(separator, at + 1)) {
        if (!fits(font, text.substr(0, at + 1), room))
            break;
        cut = at + 1;
    }
    return cut;
}

// The text on at most that many lines, broken after a separator where it
// is too wide; the last line cut with an ellipsis when it is still too wide.
void addBrokenLines(const KtFont& font, std::string text, char separator, std::size_t atMost, int32_t room,
                    std::vector<KtString>& lines)
{
    for (std::size_t made = 1; made < atMost && !fits(font, text, room); ++made) {
        const std::size_t cut = widestCut(font, text, separator, room);
        if (cut == 0)
            break;
        lines.push_back(KtString::fromText(text.substr(0, cut).c_str()));
        text.erase(0, cut);
    }
    lines.push_back(fittedText(font, KtString::fromText(text.c_str()), room));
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
        addBrokenLines(font, latin1Of(failure.file), '/', fileLinesAtMost, room, lines);
    std::string reason = latin1Of(failure.reason);
    if (!reason.empty())
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    addBrokenLines(font, reason, ' ', linesAtMost - lines.size(), room, lines);
    return lines;
}

void tellFailure(const KtFont& font, const char* picture, const StoreFailure& failure)
{
    const std::vector<KtString> lines = saveFailureLines(font, failure);
    KtButton done = dialogButton(layout::singleButton, "done");
    showMessageDialog(KtString::fromText(dialogBackgroundFile), KtString::fromText(picture), done,
                      [&] { drawCentredLines(font, lines); });
}

void saveProfileTelling(PlayerProfile& profile, const KtFont& mainFont, bool& saveFailureTold)
{
    StoreFailure failure;
    if (profile.save(&failure) || saveFailureTold)
        return;
    saveFailureTold = true;
    tellFailure(mainFont, "dialog_save_failed.png", failure);
}
