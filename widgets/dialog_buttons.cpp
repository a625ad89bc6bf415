// Dialog buttons from their image stems, and the yes/no question.
#include "widgets/dialog_buttons.h"

#include "layout/screen_layout.h"
#include "widgets/kt_dialog.h"

const char* const dialogBackgroundFile = "dialog_background.png";

KtButton dialogButton(KtPoint position, const char* stem)
{
    return KtButton(position, KtString("%s_button.png", stem), KtString("%s_down.png", stem),
                    KtString("%s_highlight.png", stem));
}

int32_t askYesNo(const char* textFile)
{
    // The yes button goes first when the question is over.
    KtButton no = dialogButton(layout::pairButtons[1], "no");
    KtButton yes = dialogButton(layout::pairButtons[0], "yes");
    return showDialog(KtString::fromText(dialogBackgroundFile), KtString::fromText(textFile), yes, no);
}
