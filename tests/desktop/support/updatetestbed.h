#pragma once

// The update dialog against a local https service: a throw-away authority,
// the server, a publisher key, private folders and a host that records what
// the dialog asks of the program.

#include "localhttpsserver.h"
#include "updatehost.h"
#include "updatesettings.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

class UpgradeDialog;

class FakeUpdateHost : public UpdateHost
{
public:
    QStringList ignoredVersions() const override { return ignored; }
    void setIgnoredVersions(const QStringList& versions) override
    {
        ignored = versions;
        ++saves;
    }
    QString installerDeleted() const override { return deleted; }
    void setInstallerDeleted(const QString& value) override
    {
        deleted = value;
        ++saves;
    }
    void showFirmwareReminder() override { ++reminders; }
    bool askFirmwareCopy(QWidget*) override
    {
        ++questions;
        return copyAnswer;
    }
    void copyFirmwareToController(const BuildSettings& settings) override
    {
        copiedFirmware << settings.stockFirmwarePath;
    }
    bool launchInstaller(const QString& path) override
    {
        launched << path;
        return launchWorks;
    }
    void closeAllWindows() override { ++windowsClosed; }

    QStringList ignored;
    QString deleted;
    int saves = 0;
    int reminders = 0;
    int questions = 0;
    bool copyAnswer = true;
    QStringList copiedFirmware;
    QStringList launched;
    bool launchWorks = true;
    int windowsClosed = 0;
};

class UpdateTestBed
{
public:
    static constexpr char AppId[] = "org.example.stavlo-test";
    static constexpr char OwnVersion[] = "1.1.2";

    // One authority for the whole test executable.
    static const ThrowAwayAuthority& authority();

    UpdateTestBed();
    ~UpdateTestBed();

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The service's answer to the program check or the firmware check.
    void answerAppCheck(const QJsonObject& reply);
    void answerFirmwareCheck(const QJsonObject& reply);
    void answerAppCheck(const CannedResponse& response);
    void answerFirmwareCheck(const CannedResponse& response);
    static QString appTarget();
    static QString firmwareTarget();

    // A dialog on the current settings (made afresh by each call).
    UpgradeDialog& dialog();
    // Starts the dialog's check and counts its answers from then on.
    void startCheck();
    // Waits until the program check (or the firmware check) has been
    // answered n times in all; false when it is not.
    bool waitForAppAnswers(int n);
    bool waitForFirmwareAnswers(int n);
    // Waits for the dialog's running installer (or firmware) download, if
    // any, to end; false when it does not.
    bool waitForInstallerDownload();
    bool waitForFirmwareDownload();

    std::unique_ptr<LocalHttpsServer> server;
    TestPublisher publisher;
    UpdateSettings settings;
    FakeUpdateHost host;

private:
    bool waitForAnswers(int index, int n);
    void countAnswers();

    QTemporaryDir m_dir;
    std::unique_ptr<UpgradeDialog> m_dialog;
    int m_answers[2] = {0, 0};
};

// A version record as the service writes it.
QJsonObject versionRecord(const QString& version, const QString& url, const QString& update = "0");
