#pragma once

#include "updatehost.h"
#include "updatesettings.h"

class KTToolBar;

constexpr char UpdateServiceEnvironmentVariable[] = "STAVLO_UPDATE_BASE_URL";

// The update dialog's settings for this deployment: the service's address
// and the publisher's key come from the configuration ("updateBaseUrl",
// "updatePublisherKey", base64 of the raw 32-byte Ed25519 key), with the
// build's defaults when absent; the environment may name another service
// (tests keep the program off the network that way).
UpdateSettings configuredUpdateSettings(const BuildSettings& build);

// What the update dialog keeps in the configuration, and the toolbar's
// firmware notice.
class ConfigUpdateHost : public UpdateHost
{
public:
    explicit ConfigUpdateHost(KTToolBar* toolBar) : m_toolBar(toolBar) {}

    QStringList ignoredVersions() const override;
    void setIgnoredVersions(const QStringList& versions) override;
    QString installerDeleted() const override;
    void setInstallerDeleted(const QString& value) override;
    void showFirmwareReminder() override;

private:
    KTToolBar* m_toolBar; // not owned: the main window's
};
