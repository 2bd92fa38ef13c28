/*
 * Square-button metrics, and the lookup of a clicked button by pointer.
 */
#include "squarebuttons.h"

#include <QPushButton>

namespace squarebuttons
{
int sideFor(int height)
{
    // Height 100 gives a side of 60; height 200 would give 120 and is capped at 100.
    const double side = Scale * height;
    return side < MaxSide ? static_cast<int>(side) : MaxSide;
}

int topFor(int height, int side)
{
    return static_cast<int>((height - side) * 0.5);
}

int positionOf(const QList<QPushButton*>& buttons, const QObject* sender)
{
    for (int i = 0; i < buttons.size(); ++i)
    {
        if (buttons.at(i) == sender)
            return i;
    }
    return -1;
}
} // namespace squarebuttons
