#pragma once

#include "securerequest.h"

#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QSslConfiguration>
#include <QString>

#include <memory>

class QNetworkAccessManager;

// Fetches one https address into one local file and tells its owner how far
// it got and when it ended. One download at a time; the object is reused for
// the next one.
class HttpDownload : public QObject
{
    Q_OBJECT

public:
    // Error codes besides the network's own: the local file could not be
    // opened or did not take every byte (its partial file is removed); the
    // address (or where it led) was not https; the body was
    // longer than the limit; no bytes moved for the stall time; the reply
    // did not say where its body ends (no length, not chunked), so a body
    // cut short by a closed connection could not be told from a whole one.
    // Of the network's own, a connection closed before the body's length or
    // last chunk (RemoteHostClosedError) removes the partial file too.
    static constexpr int LocalFileError = -1;
    static constexpr int InsecureAddressError = QNetworkReply::ProtocolUnknownError;
    static constexpr int TooLargeError = -2;
    static constexpr int StalledError = QNetworkReply::TimeoutError;
    static constexpr int BodyEndUnknownError = -3;

    explicit HttpDownload(QObject* parent = nullptr);
    ~HttpDownload() override;

    // Starts a download. False, with nothing changed, while another one runs.
    // A download that cannot start ends at once: error set, one finished().
    // Whatever is at the local path (a file, or a link planted there) is
    // removed and a new file created in its place; nothing is written
    // through an existing path.
    bool download(const QString& address, const QString& localFile);
    // Ends the running download with the cancelled code (finished() is
    // emitted before this returns); without one it changes nothing.
    void cancel();

    int error() const { return m_error; }
    QString fileName() const { return m_fileName; }
    bool isRunning() const { return m_reply != nullptr; }

    // Tests trust their own certificate authority through this.
    void setSslConfiguration(const QSslConfiguration& ssl) { m_ssl = ssl; }
    // A download that moves no bytes for this long ends with StalledError.
    void setStallTimeout(int milliseconds) { m_stallTimeoutMs = milliseconds; }
    // A body longer than this ends the download with TooLargeError and its
    // partial file is removed; 0 takes any size.
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }

signals:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void finished();

private slots:
    void onError(QNetworkReply::NetworkError p_error);
    void onFinished();
    void onReadyRead();
    void onMetaDataChanged();

private:
    // Forgets the reply, closes the file and emits finished() once.
    void end(int error);
    // Ends the transfer from this side: the reply is aborted quietly.
    void giveUp(int error);

    QNetworkAccessManager* m_manager; // child
    QNetworkReply* m_reply = nullptr; // owned by m_manager; freed when it ends
    QString m_address;
    QString m_fileName;
    std::unique_ptr<QFile> m_file;
    int m_error = 0;
    qint64 m_received = 0;
    bool m_cancelling = false;
    QSslConfiguration m_ssl = QSslConfiguration::defaultConfiguration();
    int m_stallTimeoutMs = DefaultStallTimeoutMs;
    qint64 m_maxBytes = 0;
};
