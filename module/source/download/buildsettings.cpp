#include "buildsettings.h"

#include <QCoreApplication>
#include <QStandardPaths>

// Without it two installed versions would share one area and refresh it
// for each other at every download.
#ifndef STAVLO_BUILD_AREA_VERSION
#error "STAVLO_BUILD_AREA_VERSION names the build area's folder"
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
