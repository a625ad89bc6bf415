// The keyboard focus of a screen or dialog: one of its controls at a time,
// moved by Tab and Shift+Tab through them in reading order and by the
// arrows within a group (a row of tabs or buttons Left/Right, a column of
// rows Up/Down), acted on by Space or Enter. Nothing is focused, and no
// ring drawn, until the first navigation key: a mouse player never sees it.
#pragma once

#include "base/kt_types.h"

#include <vector>

// Which arrows move within a control's group.
enum class FocusAxis { Across, Down };

struct FocusControl {
    KtRect rect;
    int group = 0;  // controls of one group follow each other in the list
    FocusAxis axis = FocusAxis::Across;
    bool current = false; // the group's choice: where an arrow into the group lands
};

// What a key did to the focus.
enum class FocusStep { None, Moved, Act };

class KeyFocus {
public:
    // The controls in reading order. A focused index outside the new list
    // is dropped.
    void setControls(std::vector<FocusControl> list);
    // Tab, Shift+Tab (shift held) and the arrows move the focus; Space and
    // Enter act on the focused control; any other key, or Space and Enter
    // with nothing focused, is not the focus's.
    FocusStep keyDown(int code, bool shift);
    // The index of the focused control, -1 for none.
    int focused() const { return index; }
    void focus(int control) { index = control; }
    void clear() { index = -1; }
    // The ring around the focused control, nothing when none is.
    void draw() const;

    const std::vector<FocusControl>& controls() const { return list; }

private:
    FocusStep moveWithin(int direction, FocusAxis axis);
    int entryOf(FocusAxis axis) const;

    std::vector<FocusControl> list;
    int index = -1;
};

// The focus ring around a control: a dark frame with a light one inside
// it, so that it stands out by lightness on any colour, under any colour
// vision.
void drawFocusRing(const KtRect& control);
