#pragma once

#include "fwinforeader.h"
#include "stockfirmware.h"
#include "updatefolder.h"
#include "updatesettings.h"
#include "versionreply.h"

#include <QDialog>
#include <QNetworkReply>
#include <QSslConfiguration>

class HttpDownload;
class QCheckBox;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QTimer;
class UpdateHost;

// Asks the update service for a newer program and a newer stock controller
// firmware. Hidden while it checks; it shows itself to offer a newer program
// (or when the user asks for a check). A newer firmware is fetched silently,
// put in place of the stock one and offered for the controller.
class UpgradeDialog : public QDialog
{
    Q_OBJECT

public:
    // The longest answer to a version request, and the longest firmware file
    // (far above the controller's flash); longer ones fail.
    static constexpr qint64 MaxReplyBytes = 1024 * 1024;
    static constexpr qint64 MaxFirmwareBytes = 1024 * 1024;

    // host is not owned and must outlive the dialog.
    UpgradeDialog(const UpdateSettings& settings, UpdateHost* host, QWidget* parent = nullptr);
    ~UpgradeDialog() override;

    void startCheck();
    void setFoundMode(bool found);
    void checkAppVersion();
    void checkFirmwareVersion();
    void showReleaseNotes(const VersionReply& reply);
    // Starts the installer download of the offered address.
    void download(const QString& address, const QString& localFile);

    void writeUpgradeConfig(const QString& version) const;
    QString readUpgradeConfig() const;
    // At start-up: deletes the installer an earlier update left behind.
    void cleanupInstaller();

    const UpdateFolder& folder() const { return m_folder; }
    QString offeredVersion() const { return m_offeredVersion; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* versionLabel() const { return m_versionLabel; }
    QLabel* notesLabel() const { return m_notesLabel; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QCheckBox* ignoreBox() const { return m_ignoreBox; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QTimer* retryTimer() const { return m_retryTimer; }
    HttpDownload* installerDownload() const { return m_download; }
    HttpDownload* firmwareDownload() const { return m_fwDownload; }

protected:
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void replyFinished(QNetworkReply* reply);
    void on_readyRead();
    void onFwCheckReplyFinished(QNetworkReply* reply);
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onDownloadFinished();
    void onFwDownloadFinished();
    void onOkButtonReleased();
    void onCancelButtonReleased();

private:
    void buildUi();
    // False, with nothing sent, when the service's address is not https.
    bool sendVersionRequest(QNetworkAccessManager*& manager, const QString& id,
                            void (UpgradeDialog::*slot)(QNetworkReply*));
    // The installer failed somewhere: tell the user, keep nothing of it.
    void failInstaller(const QString& text);
    bool installerVerified() const;
    bool firmwareAcceptable(const QString& offeredVersion) const;
    QString localFirmwareVersion();

    UpdateSettings m_settings;
    UpdateHost* m_host; // not owned
    UpdateFolder m_folder;
    StockFirmware m_stock;
    QSslConfiguration m_ssl;
    bool m_folderReady = false;

    QString m_offeredUrl;
    QString m_offeredVersion;
    QByteArray m_offeredSignature;
    QString m_fwOfferedVersion;
    HttpDownload* m_download = nullptr; // child, made at the first installer download

    QLabel* m_bgLabel = nullptr;           // child
    QProgressBar* m_progressBar = nullptr; // child
    QLabel* m_titleLabel = nullptr;        // child
    QLabel* m_versionLabel = nullptr;      // child
    QLabel* m_notesLabel = nullptr;        // child
    QPushButton* m_cancelButton = nullptr; // child: "暂不更新"
    QPushButton* m_okButton = nullptr;     // child: "下载更新"
    QPushButton* m_closeButton = nullptr;  // child: "关闭"
    QCheckBox* m_ignoreBox = nullptr;      // child

    QNetworkAccessManager* m_appManager = nullptr; // child, made at the first request
    QNetworkAccessManager* m_fwManager = nullptr;  // child, made at the first request
    QTimer* m_retryTimer = nullptr;                // child
    FwInfoReader m_fwInfoReader;
    HttpDownload* m_fwDownload = nullptr; // child, made at the first firmware download
};
