/*
 * Runs the program and controller-firmware update checks behind a frameless dialog. startCheck
 * makes the work folder private, creates a five-minute retry timer and sends two version requests,
 * each through its own network manager. The program answer reaches replyFinished, which fills the
 * labels and keeps the offer in the m_offered* fields; onOkButtonReleased downloads that
 * installer, and onDownloadFinished verifies it, writes the upgrade config and asks the host to
 * launch it. The firmware answer reaches onFwCheckReplyFinished, which fetches the file silently;
 * onFwDownloadFinished checks it with firmwareAcceptable and puts it in place of the stock
 * firmware. m_folderReady, set by startCheck, must be true before either the button or the
 * firmware answer starts a download.
 */
#include "upgradedialog.h"

#include "httpdownload.h"
#include "imagebuttonstyle.h"
#include "installersignature.h"
#include "securerequest.h"
#include "updatehost.h"

#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace
{
// 300000 ms is five minutes; the timer runs only after a failed program check, because
// replyFinished starts it on a network error and stops it on any successful reply.
constexpr int RetryIntervalMs = 300000;
constexpr int DialogWidth = 518;
constexpr int DialogHeight = 478;

const char ProgressStyle[] =
    "QProgressBar {border: 2px solid grey; border-radius: 5px; text-align: center;}"
    "QProgressBar::chunk { background-color: rgb(0,175,204); width: 20px;}";
const char WhiteText[] = "color:rgb(255,255,255);";

// A widget's font is replaced as a whole, so the size is changed on a copy and the copy is set
// back.
void setPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// The body is read with readAll, so this can be used once per reply. Callers must check *valid: on
// a parse error or a non-object top level the returned object is empty.
QJsonObject replyObject(QNetworkReply* reply, bool* valid)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
    *valid = error.error == QJsonParseError::NoError && document.isObject();
    return document.object();
}
} // namespace

UpgradeDialog::UpgradeDialog(const UpdateSettings& settings, UpdateHost* host, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_host(host), m_folder(settings.workFolder),
      m_stock(settings.shippedFirmwarePath, settings.userFirmwarePath),
      m_ssl(QSslConfiguration::defaultConfiguration()), m_fwInfoReader(this)
{
    // An empty list keeps the default configuration's CA certificates; a non-empty one replaces
    // them for every request and download made with m_ssl.
    if (!m_settings.trustedAuthorities.isEmpty())
        m_ssl.setCaCertificates(m_settings.trustedAuthorities);
    setObjectName(QStringLiteral("UpgradeDialog"));
    // Without a title bar, the only ways to dismiss the dialog are the cancel and close buttons;
    // the translucent background lets the background image in m_bgLabel form the dialog's whole
    // visible shape.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(false);
    resize(DialogWidth, DialogHeight);
    // buildUi must come first: setFoundMode sets the text and visibility of the widgets it
    // creates.
    buildUi();
    setFoundMode(false);
}

UpgradeDialog::~UpgradeDialog() = default;

void UpgradeDialog::buildUi()
{
    // The outer layout holds only m_bgLabel with zero margins; every other widget is laid out on
    // that label, so it draws over the image.
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_bgLabel = new QLabel(this);
    m_bgLabel->setObjectName(QStringLiteral("UpgradeDialog_bg"));
    m_bgLabel->setStyleSheet(
        QStringLiteral("QLabel#UpgradeDialog_bg{border-image:url(:/upgrade_bg_blue.png);}"));
    outer->addWidget(m_bgLabel);

    auto* column = new QVBoxLayout(m_bgLabel);
    column->setContentsMargins(60, 40, 60, 60);

    m_titleLabel = new QLabel(m_bgLabel);
    m_titleLabel->setFixedHeight(30);
    setPixelSize(m_titleLabel, 24);
    m_titleLabel->setStyleSheet(QLatin1String(WhiteText));
    column->addWidget(m_titleLabel);

    auto* versionRow = new QWidget(m_bgLabel);
    versionRow->setFixedHeight(30);
    auto* versionLayout = new QHBoxLayout(versionRow);
    versionLayout->setContentsMargins(0, 0, 0, 0);
    m_versionLabel = new QLabel(versionRow);
    m_versionLabel->setTextFormat(Qt::PlainText); // the version comes from the service
    setPixelSize(m_versionLabel, 20);
    m_versionLabel->setStyleSheet(QLatin1String(WhiteText));
    versionLayout->addWidget(m_versionLabel);
    column->addWidget(versionRow);
    column->addSpacing(50);

    m_notesLabel = new QLabel(m_bgLabel);
    // It shows the service's release notes: as rich text they could name
    // local files or devices for the label to read.
    m_notesLabel->setTextFormat(Qt::PlainText);
    m_notesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixelSize(m_notesLabel, 16);
    m_notesLabel->setMinimumHeight(180);
    column->addWidget(m_notesLabel);
    column->addStretch(1);

    m_progressBar = new QProgressBar(m_bgLabel);
    m_progressBar->setRange(0, 100);
    m_progressBar->setMaximumHeight(20);
    m_progressBar->setStyleSheet(QLatin1String(ProgressStyle));
    m_progressBar->hide();
    column->addWidget(m_progressBar);

    // Read only by onCancelButtonReleased, which records the offered version as ignored.
    m_ignoreBox = new QCheckBox(tr("此版本不再提示"), m_bgLabel);
    column->addWidget(m_ignoreBox);

    const QString cancelStyle = imageButtonStyle(QStringLiteral(":/upgrade_cancel_nol_blue.png"),
                                                 QStringLiteral(":/upgrade_cancel_nol_blue.png"),
                                                 QStringLiteral(":/upgrade_cancel_pre_blue.png"),
                                                 QStringLiteral("rgb(0,175,204)"));
    const QString okStyle = imageButtonStyle(
        QStringLiteral(":/upgrade_ok_nol_blue.png"), QStringLiteral(":/upgrade_ok_nol_blue.png"),
        QStringLiteral(":/upgrade_ok_pre_blue.png"), QStringLiteral("rgb(255,255,255)"));
    auto makeButton = [this](const QString& text, const QString& style) {
        auto* button = new QPushButton(text, m_bgLabel);
        setPixelSize(button, 18);
        button->setMinimumHeight(40);
        button->setStyleSheet(style);
        return button;
    };
    m_cancelButton = makeButton(tr("暂不更新"), cancelStyle);
    m_okButton = makeButton(tr("下载更新"), okStyle);
    m_closeButton = makeButton(tr("关闭"), cancelStyle);
    m_closeButton->hide();

    // Stretch factors 4, 8, 1, 8, 8, 4: the close button shares the row with ok and cancel.
    // setFoundMode shows either cancel and ok or close alone, and the outer stretches keep
    // whichever set is visible centred.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(4);
    buttons->addWidget(m_cancelButton, 8);
    buttons->addStretch(1);
    buttons->addWidget(m_okButton, 8);
    buttons->addWidget(m_closeButton, 8);
    buttons->addStretch(4);
    column->addLayout(buttons);

    connect(m_cancelButton, &QPushButton::released, this, &UpgradeDialog::onCancelButtonReleased);
    connect(m_okButton, &QPushButton::released, this, &UpgradeDialog::onOkButtonReleased);
    connect(m_closeButton, &QPushButton::released, this, &QWidget::close);
}

void UpgradeDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}

// found=false is the checking state, which shows only the title, the notes and the close button.
// Both modes hide the progress bar, so a new check clears an earlier download's progress.
void UpgradeDialog::setFoundMode(bool found)
{
    m_titleLabel->setText(found ? tr("发现新版本") : tr("新版本检测"));
    m_versionLabel->setVisible(found);
    m_ignoreBox->setVisible(found);
    m_cancelButton->setVisible(found);
    m_okButton->setVisible(found);
    m_closeButton->setVisible(!found);
    m_progressBar->hide();
}

void UpgradeDialog::showReleaseNotes(const VersionReply& reply)
{
    QString notes;
    // Language 2 takes en_content and 3 takes ftzw_content; any other value falls back to content.
    switch (m_settings.language)
    {
    case 2:
        notes = reply.en_content;
        break;
    case 3:
        notes = reply.ftzw_content;
        break;
    default:
        notes = reply.content;
        break;
    }
    // Plain text breaks lines at line feeds only.
    notes.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    notes.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_notesLabel->setText(notes);
}

// --- the checks -------------------------------------------------------------------

void UpgradeDialog::startCheck()
{
    setFoundMode(false);
    m_notesLabel->setText(tr("正在检测新版本..."));

    // The checks are still sent when this fails, so the user can still see whether a version
    // exists; only the downloads are refused later.
    m_folderReady = m_folder.makePrivate();
    if (m_folderReady)
    {
        // This removes what an earlier run left behind, but only from a folder that is private.
        QFile::remove(m_folder.upgradeConfigPath());
        QFile::remove(m_folder.installerPath());
    }
    else
    {
        qWarning() << "the update folder is not private, nothing is downloaded:" << m_folder.path();
    }

    // A repeated startCheck replaces the timer, so only one timer ever calls checkAppVersion.
    // Deleting the initial null pointer does nothing, and the new timer is not started here.
    delete m_retryTimer;
    m_retryTimer = new QTimer(this);
    m_retryTimer->setInterval(RetryIntervalMs);
    connect(m_retryTimer, &QTimer::timeout, this, &UpgradeDialog::checkAppVersion);

    checkAppVersion();
    checkFirmwareVersion();
}

bool UpgradeDialog::sendVersionRequest(QNetworkAccessManager*& manager, const QString& id,
                                       void (UpgradeDialog::*slot)(QNetworkReply*))
{
    // For example, with the id "x" the request goes to baseUrl + "/app/version?appid=x". The
    // scheme is checked on the finished URL before any manager exists.
    QUrl url(m_settings.baseUrl + QStringLiteral("/app/version"), QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("appid"), id);
    url.setQuery(query);
    if (!isSecureAddress(url))
    {
        qWarning() << "the update service address is not https:" << m_settings.baseUrl;
        return false;
    }
    // The manager is passed by reference so the field itself is set. It is created and connected
    // once, and later calls reuse it, so its slot runs once per reply and not once per connection.
    if (!manager)
    {
        manager = new QNetworkAccessManager(this);
        connect(manager, &QNetworkAccessManager::finished, this, slot);
    }
    limitBufferedReply(manager->get(secureRequest(url, m_ssl, m_settings.stallTimeoutMs)),
                       MaxReplyBytes);
    return true;
}

void UpgradeDialog::checkAppVersion()
{
    // sendVersionRequest fails only on a non-https address; network failures arrive later in
    // replyFinished.
    if (!sendVersionRequest(m_appManager, m_settings.appId, &UpgradeDialog::replyFinished))
        m_notesLabel->setText(tr("检测新版本失败"));
}

void UpgradeDialog::checkFirmwareVersion()
{
    sendVersionRequest(m_fwManager, m_settings.firmwareId, &UpgradeDialog::onFwCheckReplyFinished);
}

void UpgradeDialog::on_readyRead() {}

void UpgradeDialog::replyFinished(QNetworkReply* reply)
{
    // deleteLater is deferred to the event loop, so the reply can still be read below, and every
    // early return still frees it.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
    {
        // m_retryTimer is null if startCheck never ran; a direct checkAppVersion then gets no
        // retry.
        if (m_retryTimer)
            m_retryTimer->start();
        m_notesLabel->setText(tr("检测新版本失败"));
        return;
    }
    if (m_retryTimer)
        m_retryTimer->stop();

    bool valid = false;
    const QJsonObject object = replyObject(reply, &valid);
    if (!valid)
    {
        m_notesLabel->setText(tr("版本号检测错误"));
        return;
    }
    const VersionReply answer = parseVersionReply(object);
    if (answer.state != 1)
    {
        m_notesLabel->setText(tr("检测新版本失败"));
        return;
    }
    // Only a comparer result of exactly 1 for (offered, own) counts as newer; 0, any other value
    // or a missing comparer shows the up-to-date message.
    if (!m_settings.compareVersions ||
        m_settings.compareVersions(answer.appversion, m_settings.ownVersion) != 1)
    {
        m_notesLabel->setText(tr("已经是最新版本，不需要更新"));
        return;
    }

    setFoundMode(true);
    m_versionLabel->setText(QStringLiteral("version:") + answer.appversion);
    showReleaseNotes(answer);
    // The offer is stored before the ignored-version test, so a later button press can still
    // download it while the dialog stays hidden.
    m_offeredUrl = answer.appurl;
    m_offeredVersion = answer.appversion;
    m_offeredSignature = answer.appsig;
    m_okButton->setEnabled(true);
    m_cancelButton->setEnabled(true);

    if (m_host->ignoredVersions().contains(answer.appversion))
        return;
    show();
    // For a compulsory update both buttons are disabled and the download starts at once.
    // failInstaller treats the disabled cancel button as the sign of this mode.
    if (answer.update != 0)
    {
        m_okButton->setEnabled(false);
        m_cancelButton->setEnabled(false);
        onOkButtonReleased();
    }
}

// --- the installer ----------------------------------------------------------------

void UpgradeDialog::onOkButtonReleased()
{
    // Checked before any byte is fetched, because installerVerified needs this key after the
    // download.
    if (m_settings.publisherKey.isEmpty())
    {
        failInstaller(tr("没有配置发布者的公钥，不能安装更新"));
        return;
    }
    if (!m_folderReady)
    {
        failInstaller(tr("下载安装包失败"));
        return;
    }
    download(m_offeredUrl, m_folder.installerPath());
}

void UpgradeDialog::download(const QString& address, const QString& localFile)
{
    qDebug() << "p_rometoUrl:" << address << "p_localFileName:" << localFile;
    // The download object is created and connected once; the TLS, stall-timeout and size limits
    // are set again before every download.
    if (!m_download)
    {
        m_download = new HttpDownload(this);
        connect(m_download, &HttpDownload::downloadProgress, this,
                &UpgradeDialog::onDownloadProgress);
        connect(m_download, &HttpDownload::finished, this, &UpgradeDialog::onDownloadFinished);
    }
    m_download->setSslConfiguration(m_ssl);
    m_download->setStallTimeout(m_settings.stallTimeoutMs);
    m_download->setMaxBytes(m_settings.maxInstallerBytes);
    // A second press while the installer comes changes nothing.
    m_download->download(address, localFile);
}

void UpgradeDialog::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (m_progressBar->isHidden())
        m_progressBar->show();
    qDebug() << "bytesReceived:" << bytesReceived << "bytesTotal:" << bytesTotal;
    // An unknown total (0 or less) leaves the bar unchanged. 512 of 2048 bytes gives 25; 2047 of
    // 2048 truncates to 99, and onDownloadFinished sets 100.
    if (bytesTotal > 0)
        m_progressBar->setValue(int(double(bytesReceived) * 100.0 / double(bytesTotal)));
}

void UpgradeDialog::failInstaller(const QString& text)
{
    m_notesLabel->setText(text);
    m_progressBar->hide();
    // A compulsory offer disabled both buttons; the frameless dialog still needs a way out.
    if (!m_cancelButton->isEnabled())
    {
        m_okButton->hide();
        m_cancelButton->hide();
        m_closeButton->show();
    }
}

bool UpgradeDialog::installerVerified() const
{
    // The check runs on the file as stored on disk, against the signature taken from the service's
    // reply.
    return verifyInstallerSignature(m_folder.installerPath(), m_offeredSignature,
                                    m_settings.publisherKey);
}

void UpgradeDialog::onDownloadFinished()
{
    if (m_download->error() != 0)
    {
        failInstaller(tr("下载安装包失败"));
        return;
    }
    const QString installer = m_folder.installerPath();
    // The signature is checked before the file is made executable or launched, and a file that
    // fails is deleted.
    if (!installerVerified())
    {
        qWarning() << "the installer's signature does not verify; deleted";
        QFile::remove(installer);
        failInstaller(tr("下载安装包失败"));
        return;
    }
    // Read, write and execute are granted to the owner only; group and others get nothing.
    if (!QFile::setPermissions(installer, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                              QFileDevice::WriteUser | QFileDevice::ExeUser))
    {
        failInstaller(tr("下载安装包失败"));
        return;
    }
    m_progressBar->setValue(100);
    // The config is written and the deleted flag set to "0" before the launch, so both are in
    // place when the installer runs, and cleanupInstaller removes the file at the next start.
    writeUpgradeConfig(m_offeredVersion);
    m_host->setInstallerDeleted(QStringLiteral("0"));
    if (!m_host->launchInstaller(installer))
    {
        // Nothing is being installed; the installer file goes at the next start.
        QFile::remove(m_folder.upgradeConfigPath());
        failInstaller(tr("下载安装包失败"));
        return;
    }
    m_host->closeAllWindows();
}

void UpgradeDialog::onCancelButtonReleased()
{
    // The version is recorded only when the box is ticked and there is an offer, and never twice.
    if (m_ignoreBox->isChecked() && !m_offeredVersion.isEmpty())
    {
        QStringList ignored = m_host->ignoredVersions();
        if (!ignored.contains(m_offeredVersion))
        {
            ignored << m_offeredVersion;
            m_host->setIgnoredVersions(ignored);
        }
    }
    // This stops only the installer download; a firmware download keeps going.
    if (m_download)
        m_download->cancel();
    hide();
}

void UpgradeDialog::writeUpgradeConfig(const QString& version) const
{
    // Through a temporary file: the installer must never find half a file.
    QSaveFile file(m_folder.upgradeConfigPath());
    // The file holds a single member, for example {"version": "1.2.3"}. A write failure is only
    // logged, and the launch still goes ahead.
    const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("version"), version}})
                                .toJson(QJsonDocument::Indented);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        qWarning() << "cannot write" << m_folder.upgradeConfigPath();
}

QString UpgradeDialog::readUpgradeConfig() const
{
    QFile file(m_folder.upgradeConfigPath());
    // Returns empty when the file is missing or unparseable, or when "version" is absent or not a
    // string.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QLatin1String("version"))
        .toString();
}

void UpgradeDialog::cleanupInstaller()
{
    const QString deleted = m_host->installerDeleted();
    // An empty flag, "0" or non-numeric text (toInt gives 0) deletes the installer and sets "1";
    // any non-zero flag returns at once. After an install, for example, "0" becomes "1", and the
    // following start does nothing.
    if (!deleted.isEmpty() && deleted.toInt() != 0)
        return;
    QFile::remove(m_folder.installerPath());
    m_host->setInstallerDeleted(QStringLiteral("1"));
}

// --- the controller firmware --------------------------------------------------------

QString UpgradeDialog::localFirmwareVersion()
{
    // "0.0.0" stands for an unreadable stock file, so any offer the comparer ranks above it is
    // fetched.
    return m_fwInfoReader.read(m_stock.currentPath())
               ? firmwareVersionText(m_fwInfoReader.version())
               : QStringLiteral("0.0.0");
}

void UpgradeDialog::onFwCheckReplyFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    // Firmware failures are silent and have no retry timer; a missing comparer skips the firmware
    // check entirely.
    if (reply->error() != QNetworkReply::NoError || !m_settings.compareVersions)
        return;
    bool valid = false;
    const QJsonObject object = replyObject(reply, &valid);
    if (!valid)
        return;
    const VersionReply answer = parseVersionReply(object);
    if (answer.state != 1 ||
        m_settings.compareVersions(answer.appversion, localFirmwareVersion()) != 1)
        return;
    if (!m_folderReady)
        return;
    if (!m_fwDownload)
    {
        m_fwDownload = new HttpDownload(this);
        connect(m_fwDownload, &HttpDownload::finished, this, &UpgradeDialog::onFwDownloadFinished);
    }
    // A firmware already on its way is left to finish; a later check offers again.
    if (m_fwDownload->isRunning())
        return;
    // Kept for firmwareAcceptable, which compares it with the version embedded in the downloaded
    // file.
    m_fwOfferedVersion = answer.appversion;
    m_fwDownload->setSslConfiguration(m_ssl);
    m_fwDownload->setStallTimeout(m_settings.stallTimeoutMs);
    m_fwDownload->setMaxBytes(MaxFirmwareBytes);
    m_fwDownload->download(answer.appurl, m_folder.firmwareDownloadPath());
}

bool UpgradeDialog::firmwareAcceptable(const QString& offeredVersion) const
{
    FwInfoReader downloaded;
    // The comparer is not tested here; onFwCheckReplyFinished returned early without one, so no
    // download could have reached this point.
    if (!downloaded.read(m_folder.firmwareDownloadPath()) || !downloaded.hasCompleteInfo())
        return false;
    // The file's own version must compare equal (0) to the advertised one; a file carrying any
    // other version is refused.
    if (m_settings.compareVersions(firmwareVersionText(downloaded.version()), offeredVersion) != 0)
        return false;
    FwInfoReader local;
    // A different project ID is refused only when the local file is readable and complete; an
    // unreadable local file does not block the download.
    if (local.read(m_stock.currentPath()) && local.hasCompleteInfo() &&
        local.projectId() != downloaded.projectId())
        return false;
    return true;
}

void UpgradeDialog::onFwDownloadFinished()
{
    if (m_fwDownload->error() != 0)
        return;
    if (!firmwareAcceptable(m_fwOfferedVersion))
    {
        qWarning() << "the downloaded firmware is not the one offered; discarded";
        QFile::remove(m_folder.firmwareDownloadPath());
        return;
    }
    if (!m_stock.replaceWith(m_folder.firmwareDownloadPath()))
    {
        qWarning() << "could not put the new firmware in place of" << m_stock.writablePath();
        return;
    }
    m_host->showFirmwareReminder();
    if (m_host->askFirmwareCopy(parentWidget()))
    {
        // A copy of the build settings is used, pointed at the stock path as it stands after the
        // replacement.
        BuildSettings build = m_settings.buildSettings;
        build.stockFirmwarePath = m_stock.currentPath();
        m_host->copyFirmwareToController(build);
    }
}
