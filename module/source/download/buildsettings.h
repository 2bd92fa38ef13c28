#pragma once

#include <QString>

// Where a build runs and where its image goes. The defaults come from the
// program's folder, PATH, the user's cache folder and the environment; the
// main window may override them from the configuration.
struct BuildSettings
{
    // Holds gcc/example (the firmware project, read as a template only) and
    // firmwares/UPDATE.bin.
    QString programFolder;
    // The user's own copy of the firmware project, where downloads build.
    QString buildAreaFolder;
    // The make program started for a build; empty when none was found.
    QString makeProgram;
    // A folder that stands in for the controller's disk, for machines without
    // a controller; empty to look for the real disk.
    QString controllerDiskFolder;
    // The stock firmware copied by a firmware update; empty for the one in
    // the program folder.
    QString stockFirmwarePath;

    static BuildSettings defaults();
};

// Names the stand-in folder for the controller's disk.
constexpr char ControllerDiskEnvironmentVariable[] = "STAVLO_CONTROLLER_DISK";

// <user cache>/stavlo/build/<program version>: each version builds in its own
// copy, so two installed versions never refresh each other's.
QString defaultBuildAreaFolder();
