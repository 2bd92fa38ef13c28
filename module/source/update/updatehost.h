#pragma once

#include <QString>
#include <QStringList>

class QWidget;
struct BuildSettings;

// What the update dialog asks of the program around it: the stored settings
// it keeps, the toolbar's firmware notice, and the steps that leave the
// program (a question, the controller copy, starting the installer).
// The defaults do the real thing; tests replace them.
class UpdateHost
{
public:
    virtual ~UpdateHost() = default;

    virtual QStringList ignoredVersions() const = 0;
    // Stores and saves.
    virtual void setIgnoredVersions(const QStringList& versions) = 0;
    virtual QString installerDeleted() const = 0;
    // Stores and saves.
    virtual void setInstallerDeleted(const QString& value) = 0;
    virtual void showFirmwareReminder() = 0;

    virtual bool askFirmwareCopy(QWidget* parent);
    virtual void copyFirmwareToController(const BuildSettings& settings);
    // False when the installer could not be started.
    virtual bool launchInstaller(const QString& path);
    virtual void closeAllWindows();
};
