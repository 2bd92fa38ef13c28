#pragma once

#include <QString>

// The update's working folder and its files. The folder is the user's own
// and private: other users must not swap the installer before it starts.
class UpdateFolder
{
public:
    explicit UpdateFolder(const QString& path);

    QString path() const { return m_path; }
    QString upgradeConfigPath() const;    // upgrade_config.json
    QString installerPath() const;        // app_installer.run (.exe on Windows)
    QString firmwareDownloadPath() const; // UPDATE.bin

    // Makes the folder when missing and closes it to everyone but its owner.
    // False when it is not a plain folder of this user that only they can
    // use; nothing should then be downloaded into it.
    bool makePrivate() const;

private:
    QString m_path;
};
