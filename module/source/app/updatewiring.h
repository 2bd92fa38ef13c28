#pragma once

#include "updatehost.h"
#include "updatesettings.h"

class MainWindow;

constexpr char UpdateServiceEnvironmentVariable[] = "STAVLO_UPDATE_BASE_URL";

// The update dialog's settings for this deployment: the service's address
// and the publisher's key come from the configuration ("updateBaseUrl",
// "updatePublisherKey", base64 of the raw 32-byte Ed25519 key), with the
// build's defaults when absent; the environment may name another service
// (tests keep the program off the network that way).
UpdateSettings configuredUpdateSettings(const BuildSettings& build);

// What the update dialog keeps in the configuration, the toolbar's firmware
// notice, and the program's end once the installer runs.
class ConfigUpdateHost : public UpdateHost
{
public:
    explicit ConfigUpdateHost(MainWindow* window) : m_window(window) {}

    QStringList ignoredVersions() const override;
    void setIgnoredVersions(const QStringList& versions) override;
    QString installerDeleted() const override;
    void setInstallerDeleted(const QString& value) override;
    void showFirmwareReminder() override;
    // Closes every window, the motion editor too: it only hides when closed
    // and hands its edits back to the main window, whose close (with its
    // unsaved-changes question) then decides whether the program ends.
    void closeAllWindows() override;

private:
    MainWindow* m_window; // not owned
};
