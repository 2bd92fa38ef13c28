#pragma once

#include <QList>

class QObject;
class QPushButton;

// Shared by the picture and text panels: the square button row's metrics and
// the answer to a click.
namespace squarebuttons
{
constexpr double Scale = 0.6;
constexpr int MaxSide = 100;

// Side of a square button for a panel height.
int sideFor(int height);

// Vertical position of a square button of that side.
int topFor(int height, int side);

// 0-based position of the clicked button, -1 when it is none of them.
int positionOf(const QList<QPushButton*>& buttons, const QObject* sender);
} // namespace squarebuttons
