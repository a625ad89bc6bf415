// The places found from the table: a kind's tab, a panel slot, a board cell.
#include "layout/screen_layout.h"

namespace layout {

KtPoint kindTabAt(int kind)
{
    return KtPoint(kindTabOrigin.x + kindTabStep * kind, kindTabOrigin.y);
}

int panelSlotAt(int y)
{
    return (y - panelOrigin.y - 1) / panelSlot;
}

KtPoint panelMarkAt(int k)
{
    return KtPoint(panelOrigin.x + panelInset, panelOrigin.y + panelInset + panelSlot * k);
}

int cellAt(int d, int size)
{
    if (d > 0 && d % size == 0)
        d -= size;
    return d / size;
}

} // namespace layout
