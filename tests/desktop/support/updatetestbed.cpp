/*
 * Builds the update test bed: one shared throw-away authority, a local HTTPS server that uses it,
 * and settings pointing at that server and a private temporary folder. Tests call dialog(), queue
 * canned answers for the two check targets, call startCheck(), and then wait for a number of
 * answers. Answers are counted by hooking the finished signal of the dialog's network managers.
 * The first manager counts as the program check and the second as the firmware check.
 */
#include "updatetestbed.h"

#include "commonhelper.h"
#include "httpdownload.h"
#include "upgradedialog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QJsonDocument>
#include <QSignalSpy>

namespace
{
bool waitForEnd(HttpDownload* download)
{
    // No download, or one that is already done, counts as ended at once.
    if (!download || !download->isRunning())
        return true;
    QSignalSpy finished(download, &HttpDownload::finished);
    return finished.wait(10000);
}
} // namespace

const ThrowAwayAuthority& UpdateTestBed::authority()
{
    // A function-local static, built on the first call and shared by every bed in the executable.
    static const ThrowAwayAuthority made;
    return made;
}

UpdateTestBed::UpdateTestBed() : server(std::make_unique<LocalHttpsServer>(authority()))
{
    qRegisterMetaType<QNetworkReply*>();
    settings.baseUrl = server->baseUrl();
    settings.appId = QString::fromLatin1(AppId);
    settings.ownVersion = QString::fromLatin1(OwnVersion);
    settings.publisherKey = publisher.publicKey();
    settings.workFolder = path("work");
    settings.shippedFirmwarePath = path("program/firmwares/UPDATE.bin");
    settings.userFirmwarePath = path("user/firmwares/UPDATE.bin");
    settings.language = 1;
    settings.compareVersions = &CommonHelper::compareVersions;
    settings.trustedAuthorities = {authority().authority()};
    settings.buildSettings.programFolder = path("program");
}

UpdateTestBed::~UpdateTestBed() = default;

QString UpdateTestBed::appTarget()
{
    return QStringLiteral("/app/version?appid=") + QString::fromLatin1(AppId);
}

QString UpdateTestBed::firmwareTarget()
{
    return QStringLiteral("/app/version?appid=tz514");
}

void UpdateTestBed::answerAppCheck(const QJsonObject& reply)
{
    server->answerJson(appTarget(), QJsonDocument(reply).toJson());
}

void UpdateTestBed::answerFirmwareCheck(const QJsonObject& reply)
{
    server->answerJson(firmwareTarget(), QJsonDocument(reply).toJson());
}

void UpdateTestBed::answerAppCheck(const CannedResponse& response)
{
    server->answer(appTarget(), response);
}

void UpdateTestBed::answerFirmwareCheck(const CannedResponse& response)
{
    server->answer(firmwareTarget(), response);
}

UpgradeDialog& UpdateTestBed::dialog()
{
    m_dialog = std::make_unique<UpgradeDialog>(settings, &host);
    // A new dialog has new managers, so the counts start again from zero.
    m_answers[0] = m_answers[1] = 0;
    return *m_dialog;
}

bool UpdateTestBed::waitForAppAnswers(int n)
{
    return waitForAnswers(0, n);
}

bool UpdateTestBed::waitForFirmwareAnswers(int n)
{
    return waitForAnswers(1, n);
}

bool UpdateTestBed::waitForInstallerDownload()
{
    return waitForEnd(m_dialog->installerDownload());
}

bool UpdateTestBed::waitForFirmwareDownload()
{
    return waitForEnd(m_dialog->firmwareDownload());
}

void UpdateTestBed::startCheck()
{
    m_dialog->startCheck();
    countAnswers();
}

void UpdateTestBed::countAnswers()
{
    // The dialog makes its program-check manager first, then the firmware one.
    const auto managers =
        m_dialog->findChildren<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly);
    for (int index = 0; index < managers.size() && index < 2; ++index)
    {
        QNetworkAccessManager* manager = managers.at(index);
        // The property marks a manager that is already hooked, so repeated calls never connect
        // twice and double its count.
        if (manager->property("counted").toBool())
            continue;
        manager->setProperty("counted", true);
        // The lambda is tied to the manager, so the connection ends with the manager. It counts
        // every finished reply, including ones that arrive while nothing is waiting.
        QObject::connect(manager, &QNetworkAccessManager::finished, manager,
                         [this, index] { ++m_answers[index]; });
    }
}

bool UpdateTestBed::waitForAnswers(int index, int n)
{
    countAnswers();
    const auto managers =
        m_dialog->findChildren<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly);
    if (managers.size() <= index)
        return false;
    // The spy only wakes the loop. What gets compared is the counter hooked earlier, so answers
    // that came before this call still count.
    QSignalSpy spy(managers.at(index), &QNetworkAccessManager::finished);
    while (m_answers[index] < n)
        if (!spy.wait(10000))
            return false;
    // More answers than n also give false.
    return m_answers[index] == n;
}

QJsonObject versionRecord(const QString& version, const QString& url, const QString& update)
{
    return QJsonObject{{"state", 1},
                       {"msg", "ok"},
                       {"appurl", url},
                       {"appversion", version},
                       {"content", QString::fromUtf8("中文说明")},
                       {"en_content", "English notes"},
                       {"ftzw_content", QString::fromUtf8("繁體說明")},
                       {"update", update}};
}
