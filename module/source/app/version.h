#pragma once

#include <QString>

// The program's version: in the log banner, the window title, the about box,
// project files and the update check. The build date shows in the title.
extern const QString softwareVersion;
extern const QString buildDate;
