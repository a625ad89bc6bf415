// The keyboard focus: its moves by Tab and the arrows, and its ring.
#include "widgets/key_focus.h"

#include "base/kt_events.h"
#include "display/display.h"

#include <utility>

namespace {

// The ring stands ringGap outside the control, a dark frame darkWidth wide
// around a light one lightWidth wide.
constexpr int ringGap = 2;
constexpr int lightWidth = 2;
constexpr int darkWidth = 2;
const KtColour ringDark(0xFF000000u);
const KtColour ringLight(0xFFFFFFFFu);

// The top and bottom bars take the full width and the side bars only the height left between them,
// so no corner is filled twice. The frame lies wholly inside outer, which should measure at least
// twice width each way.
void drawFrame(KtColour colour, const KtRect& outer, int width)
{
    fillRect(colour, KtRect(outer.x, outer.y, outer.w, width));
    fillRect(colour, KtRect(outer.x, outer.y + outer.h - width, outer.w, width));
    fillRect(colour, KtRect(outer.x, outer.y + width, width, outer.h - 2 * width));
    fillRect(colour, KtRect(outer.x + outer.w - width, outer.y + width, width, outer.h - 2 * width));
}

// The position moves back by one margin while each size gains two, so the centre stays put: a
// rectangle 100 wide at x 50, grown by 6, is 112 wide at x 44.
KtRect grown(const KtRect& rect, int by)
{
    return KtRect(rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by);
}

// Gives -1 towards the start of the list, 1 towards its end and 0 for a key that is no arrow. The
// axis is written only for an arrow, so the caller sets it beforehand.
int directionOf(int code, FocusAxis& axis)
{
    switch (code) {
    case KeyLeft:
    case KeyPadLeft:
        axis = FocusAxis::Across;
        return -1;
    case KeyRight:
    case KeyPadRight:
        axis = FocusAxis::Across;
        return 1;
    case KeyUp:
    case KeyPadUp:
        axis = FocusAxis::Down;
        return -1;
    case KeyDown:
    case KeyPadDown:
        axis = FocusAxis::Down;
        return 1;
    default:
        return 0;
    }
}

} // namespace

void KeyFocus::setControls(std::vector<FocusControl> controls)
{
    list = std::move(controls);
    // The focus is kept by position, not by control, so a list rebuilt with the same controls in
    // the same order keeps it.
    if (index >= static_cast<int>(list.size()))
        index = -1;
}

FocusStep KeyFocus::keyDown(int code, bool shift)
{
    const int count = static_cast<int>(list.size());
    // An empty list would make the remainder below divide by zero.
    if (count == 0)
        return FocusStep::None;
    if (code == KeyTab) {
        // Stepping back adds count - 1 instead of subtracting 1, which keeps the sum from going
        // negative: with 3 controls, Shift+Tab from 0 gives (0 + 2) % 3 = 2.
        if (index < 0)
            index = shift ? count - 1 : 0;
        else
            index = (index + (shift ? count - 1 : 1)) % count;
        return FocusStep::Moved;
    }
    if (code == KeySpace || code == KeyEnter || code == KeyPadEnter)
        return index < 0 ? FocusStep::None : FocusStep::Act;
    FocusAxis axis = FocusAxis::Across;
    const int direction = directionOf(code, axis);
    return direction == 0 ? FocusStep::None : moveWithin(direction, axis);
}

// An arrow moves to the next control of the focused group, wrapping at its
// ends, when the group lies along the arrow; with nothing focused it enters
// the first group that does, at its choice.
FocusStep KeyFocus::moveWithin(int direction, FocusAxis axis)
{
    if (index < 0) {
        index = entryOf(axis);
        return index < 0 ? FocusStep::None : FocusStep::Moved;
    }
    const FocusControl& at = list[index];
    if (at.axis != axis)
        return FocusStep::None;
    int first = index, last = index;
    while (first > 0 && list[first - 1].group == at.group)
        --first;
    while (last + 1 < static_cast<int>(list.size()) && list[last + 1].group == at.group)
        ++last;
    const int size = last - first + 1;
    // Adding size keeps the left side of the remainder from going negative: in a group at 3 to 5,
    // Left from 3 gives 3 + (0 - 1 + 3) % 3 = 5. A group of one lands on itself and still reports
    // Moved.
    index = first + (index - first + direction + size) % size;
    return FocusStep::Moved;
}

// The first control lying along the axis settles the group. The scan then looks for that group's
// current control and falls back on its first; -1 means that no control lies along the axis.
int KeyFocus::entryOf(FocusAxis axis) const
{
    int group = -1;
    int entry = -1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const FocusControl& control = list[i];
        if (control.axis != axis || (group >= 0 && control.group != group))
            continue;
        if (group < 0) {
            group = control.group;
            entry = i;
        }
        if (control.current)
            return i;
    }
    return entry;
}

void KeyFocus::draw() const
{
    if (index >= 0)
        drawFocusRing(list[index].rect);
}

void drawFocusRing(const KtRect& control)
{
    // The dark frame reaches 6 outside the control and the light one 4, so they meet without
    // overlapping: for a control at x 100 the dark bar covers 94 and 95, the light one 96 and 97.
    const KtRect outer = grown(control, ringGap + lightWidth + darkWidth);
    drawFrame(ringDark, outer, darkWidth);
    drawFrame(ringLight, grown(control, ringGap + lightWidth), lightWidth);
}
