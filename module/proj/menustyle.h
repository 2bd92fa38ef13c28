#pragma once

#include <QString>

// The style of the program's ordinary pop-up menus: white, 12-pixel items,
// the selected item white on the program's light teal.
extern const QString menuStyleSheet;
