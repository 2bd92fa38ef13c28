#pragma once

#include <QString>
#include <QStringList>

// The paths of a firmware project below a root folder (the program's folder,
// or a user's build area laid out the same way) and the make call that turns
// user_main.c into objects/<name>.bin.
class FirmwareProject
{
public:
    explicit FirmwareProject(const QString& rootFolder);

    QString projectFolder() const;                      // gcc/example
    QString userMainPath() const;                       // gcc/example/user_main.c
    QString makeFolder() const;                         // gcc/example/build/gcc, where make runs
    QString imagePath(const QString& targetName) const; // objects/<name>.bin below makeFolder
    QString stockFirmwarePath() const;                  // firmwares/UPDATE.bin

    // Exactly two arguments, in this order.
    static QStringList makeArguments(const QString& targetName, int taskCount);

private:
    QString m_rootFolder;
};

// Make's program image must fit the flash the resident software gives it.
constexpr qint64 MaxProgramImageBytes = 196608;
