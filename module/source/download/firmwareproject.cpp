/*
 * Every path is plain string joining below the root folder, with no check that anything exists.
 * Passing the same targetName to makeArguments and imagePath keeps the make call and the image
 * path in step.
 */
#include "firmwareproject.h"

#include <QDir>

FirmwareProject::FirmwareProject(const QString& rootFolder) : m_rootFolder(rootFolder) {}

QString FirmwareProject::projectFolder() const
{
    // A root of "/x" gives "/x/gcc/example"; a root ending in a slash gives a doubled slash.
    return m_rootFolder + QStringLiteral("/gcc/example");
}

QString FirmwareProject::userMainPath() const
{
    return projectFolder() + QStringLiteral("/user_main.c");
}

QString FirmwareProject::makeFolder() const
{
    return projectFolder() + QStringLiteral("/build/gcc");
}

QString FirmwareProject::imagePath(const QString& targetName) const
{
    return makeFolder() + QStringLiteral("/objects/") + targetName + QStringLiteral(".bin");
}

QString FirmwareProject::stockFirmwarePath() const
{
    return m_rootFolder + QStringLiteral("/firmwares/UPDATE.bin");
}

QStringList FirmwareProject::makeArguments(const QString& targetName, int taskCount)
{
    // A taskCount of 3 gives "USER_TASK_NUMBER=3"; the target name goes in as given, unquoted.
    return {QStringLiteral("TARGET_NAME=") + targetName,
            QStringLiteral("USER_TASK_NUMBER=") + QString::number(taskCount)};
}
