#include "buildsettings.h"

#include <QCoreApplication>
#include <QStandardPaths>

#ifndef STAVLO_BUILD_AREA_VERSION
#define STAVLO_BUILD_AREA_VERSION "current"
#endif

QString defaultBuildAreaFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/stavlo/build/") + QStringLiteral(STAVLO_BUILD_AREA_VERSION);
}

BuildSettings BuildSettings::defaults()
{
    BuildSettings settings;
    settings.programFolder = QCoreApplication::applicationDirPath();
    settings.buildAreaFolder = defaultBuildAreaFolder();
    settings.makeProgram = QStandardPaths::findExecutable(QStringLiteral("make"));
    settings.controllerDiskFolder = qEnvironmentVariable(ControllerDiskEnvironmentVariable);
    return settings;
}
