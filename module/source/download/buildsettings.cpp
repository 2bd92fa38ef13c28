#include "buildsettings.h"

#include <QCoreApplication>
#include <QStandardPaths>

BuildSettings BuildSettings::defaults()
{
    BuildSettings settings;
    settings.programFolder = QCoreApplication::applicationDirPath();
    settings.makeProgram = QStandardPaths::findExecutable(QStringLiteral("make"));
    settings.controllerDiskFolder = qEnvironmentVariable(ControllerDiskEnvironmentVariable);
    return settings;
}
