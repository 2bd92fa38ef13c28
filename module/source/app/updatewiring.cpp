/*
 * Assembles the update settings from configuration, environment and build-time defaults. It also
 * implements the update host's stored state and window actions on top of Config and the main
 * window. Each setter calls Config::save right after setting its value.
 */
#include "updatewiring.h"

#include "commonhelper.h"
#include "config.h"
#include "editactionwindow.h"
#include "firmwareproject.h"
#include "kttoolbar.h"
#include "language.h"
#include "mainwindow.h"
#include "version.h"

#include <QApplication>
#include <QStandardPaths>

#ifndef STAVLO_UPDATE_BASE_URL
// Empty when the build defines no value, so only the configuration or the environment can supply
// one.
#define STAVLO_UPDATE_BASE_URL ""
#endif
#ifndef STAVLO_UPDATE_PUBLISHER_KEY
#define STAVLO_UPDATE_PUBLISHER_KEY ""
#endif

namespace
{
const QString ApplicationId = QStringLiteral("com.tarvikrob.stavlo");
const QString BaseUrlKey = QStringLiteral("updateBaseUrl");
const QString PublisherKeyKey = QStringLiteral("updatePublisherKey");

// Returns the configured text, or the fallback when the configured value is empty.
QString configuredOr(const QString& key, const char* fallback)
{
    const QString value = Config::getString(key);
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}
} // namespace

UpdateSettings configuredUpdateSettings(const BuildSettings& build)
{
    UpdateSettings settings;
    settings.baseUrl = Config::getString(BaseUrlKey);
    // Lookup order for the base URL is the configuration key, then the environment variable, then
    // the build-time value. The publisher key skips the environment.
    if (settings.baseUrl.isEmpty())
        settings.baseUrl = qEnvironmentVariable(UpdateServiceEnvironmentVariable,
                                                QString::fromUtf8(STAVLO_UPDATE_BASE_URL));
    settings.appId = ApplicationId;
    settings.ownVersion = softwareVersion;
    // The key is kept as Base64 text and decoded here into raw bytes.
    settings.publisherKey = QByteArray::fromBase64(
        configuredOr(PublisherKeyKey, STAVLO_UPDATE_PUBLISHER_KEY).toLatin1());
    settings.workFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                          QStringLiteral("/stavlo/update");
    // The shipped firmware is found through the program folder of the given build settings. The
    // user's copy lives in the per-user data folder.
    settings.shippedFirmwarePath = FirmwareProject(build.programFolder).stockFirmwarePath();
    settings.userFirmwarePath =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/stavlo/firmwares/UPDATE.bin");
    settings.language = Language::systemLanguage();
    settings.compareVersions = &CommonHelper::compareVersions;
    settings.buildSettings = build;
    return settings;
}

QStringList ConfigUpdateHost::ignoredVersions() const
{
    return Config::getStringList(configkeys::IgnoredAppVersions);
}

void ConfigUpdateHost::setIgnoredVersions(const QStringList& versions)
{
    Config::setStringList(configkeys::IgnoredAppVersions, versions);
    Config::save();
}

QString ConfigUpdateHost::installerDeleted() const
{
    return Config::getString(configkeys::InstallerDeleted);
}

void ConfigUpdateHost::setInstallerDeleted(const QString& value)
{
    Config::setString(configkeys::InstallerDeleted, value);
    Config::save();
}

void ConfigUpdateHost::showFirmwareReminder()
{
    m_window->toolBar()->showFirmwareReminder();
}

void ConfigUpdateHost::closeAllWindows()
{
    // The editor refuses a close (it is kept, hidden): closing it first
    // keeps it from stopping the round below.
    if (m_window->hasActionEditor() && m_window->actionEditor()->isVisible())
        m_window->actionEditor()->close();
    // Closes every remaining top-level window once the editor has been handled.
    QApplication::closeAllWindows();
}
