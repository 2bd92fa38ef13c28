/*
 * Builds the menu stylesheet once. Selected and pressed items share one teal rule, and disabled
 * items show grey text on white.
 */
#include "menustyle.h"

const QString menuStyleSheet = QStringLiteral(
    "QMenu {background-color: rgb(255,255,255); border: none;}"
    "QMenu::item {font-size: 12px; color: #333333; background-color: rgb(255,255,255);"
    " padding: 1px 26px 1px 26px; height: 24px;}"
    "QMenu::item:selected, QMenu::item:pressed {color: #FFFFFF; background-color: rgb(76,199,219);}"
    "QMenu::item:disabled {color: #999999; background-color: rgb(255,255,255);}");
