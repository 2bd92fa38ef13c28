#pragma once

#include "buildsettings.h"
#include "securerequest.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <functional>

// What the program tells the update dialog: where the service is, who is
// asking, which key signs the installers and where the files go.
struct UpdateSettings
{
    // The service: "https://host", no path and no trailing "/".
    QString baseUrl;
    QString appId;
    QString firmwareId = QStringLiteral("tz514");
    // The program's own version, compared with the offered one.
    QString ownVersion;
    // The publisher's raw 32-byte Ed25519 public key; without it nothing is
    // installed.
    QByteArray publisherKey;
    // The user's private working folder.
    QString workFolder;
    // The stock firmware shipped in the program folder, and the user's copy
    // used when that folder is read-only.
    QString shippedFirmwarePath;
    QString userFirmwarePath;
    // 2 English, 3 traditional Chinese, anything else simplified Chinese.
    int language = 1;
    // 1 when the first version is newer, 0 equal, -1 older.
    std::function<int(const QString&, const QString&)> compareVersions;
    // Certificate authorities to trust instead of the system's; empty keeps
    // the system's.
    QList<QSslCertificate> trustedAuthorities;
    // For the copy of a new firmware to the controller.
    BuildSettings buildSettings;
    // A request or download that moves no bytes for this long fails like a
    // network error.
    int stallTimeoutMs = DefaultStallTimeoutMs;
    // The largest installer taken; a longer one fails and is deleted.
    qint64 maxInstallerBytes = qint64(256) * 1024 * 1024;
};
