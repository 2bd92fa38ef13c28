#pragma once

#include <QMap>
#include <QString>

// Names of the image recogniser's labels and of the voice commands, with
// their numbers; filled (translated) when the main window is built.
extern QMap<QString, int> imageLabelIds;
extern QMap<QString, int> voiceCommandIds;

void fillNamedIds();
