#pragma once

// Answers the next modal message box from inside its own event loop and
// remembers what it said. The catcher must outlive the box.

#include <QString>

struct MessageBoxCatcher
{
    QString title;
    QString text;
    bool seen = false;

    // Watches for the box on zero-interval timer turns, giving up after a
    // thousand turns without one.
    void arm();
};
