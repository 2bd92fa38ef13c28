#include "httpdownload.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>

namespace
{
// What the network layer may hold of a body the file has not taken yet: the
// rest waits in the connection, so memory stays bounded however large the
// body.
constexpr qint64 ReadBufferBytes = 1024 * 1024;

// Whether the reply says where its body ends: by its length or its chunks
// (HTTP/1.x), or by the stream's end (HTTP/2).
bool bodyEndIsKnown(const QNetworkReply* reply)
{
    if (reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool())
        return true;
    if (reply->header(QNetworkRequest::ContentLengthHeader).isValid())
        return true;
    return reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
}

bool isSuccessStatus(const QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}
} // namespace

HttpDownload::HttpDownload(QObject* parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
}

HttpDownload::~HttpDownload()
{
    if (m_reply)
    {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
    }
}

bool HttpDownload::download(const QString& address, const QString& localFile)
{
    if (isRunning())
        return false;
    m_fileName = localFile;
    m_address = address;
    m_error = 0;
    m_received = 0;
    m_file.reset();

    const QUrl url(address, QUrl::TolerantMode);
    if (!isSecureAddress(url))
    {
        end(InsecureAddressError);
        return true;
    }
    QDir().mkpath(QFileInfo(localFile).absolutePath());
    // A link left at the path would carry the bytes to its target: take the
    // name away first and make the file anew, failing if anything is back.
    QFile::remove(localFile);
    m_file = std::make_unique<QFile>(localFile);
    // Unbuffered: what arrived is in the file, not in memory.
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered))
    {
        end(LocalFileError);
        return true;
    }

    QNetworkRequest request = secureRequest(url, m_ssl, m_stallTimeoutMs);
    // A body the network layer unpacks loses its length; the bytes as sent
    // keep it.
    request.setRawHeader("Accept-Encoding", "identity");
    m_reply = m_manager->get(request);
    m_reply->setReadBufferSize(ReadBufferBytes);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpDownload::downloadProgress);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpDownload::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownload::onFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &HttpDownload::onError);
    return true;
}

void HttpDownload::cancel()
{
    if (m_reply)
    {
        m_cancelling = true;
        m_reply->abort(); // usually delivers the cancelled error, which ends the download
        m_cancelling = false;
        if (m_reply)
            end(QNetworkReply::OperationCanceledError);
    }
    else if (m_file && m_file->isOpen())
        m_file->close();
}

void HttpDownload::onMetaDataChanged()
{
    if (!m_reply)
        return;
    if (m_maxBytes > 0 && announcesMoreThan(m_reply, m_maxBytes))
        giveUp(TooLargeError);
    else if (isSuccessStatus(m_reply) && !bodyEndIsKnown(m_reply))
        giveUp(BodyEndUnknownError);
}

void HttpDownload::onReadyRead()
{
    if (!m_reply || !m_file)
        return;
    const QByteArray data = m_reply->readAll();
    m_received += data.size();
    if (m_maxBytes > 0 && m_received > m_maxBytes)
    {
        giveUp(TooLargeError);
        return;
    }
    // A short write (a full disk) ends the download now, not after the rest
    // of the body has come for nothing.
    if (m_file->write(data) != data.size())
        giveUp(LocalFileError);
}

void HttpDownload::onError(QNetworkReply::NetworkError p_error)
{
    // An abort nobody here asked for is the network layer's stall time-out.
    if (p_error == QNetworkReply::OperationCanceledError && !m_cancelling)
        end(StalledError);
    else
        end(p_error == QNetworkReply::NoError ? QNetworkReply::UnknownNetworkError : p_error);
}

void HttpDownload::onFinished()
{
    if (!m_reply)
        return;
    // The last bytes may come with the end rather than a readyRead of their own.
    onReadyRead();
    if (!m_reply)
        return;
    const bool secure = isSecureAddress(m_reply->url());
    int code = m_reply->error();
    if (code == QNetworkReply::NoError && !secure)
        code = InsecureAddressError;
    if (code == QNetworkReply::NoError && !bodyEndIsKnown(m_reply))
        code = BodyEndUnknownError;
    if (code == QNetworkReply::NoError && m_file && m_file->error() != QFileDevice::NoError)
        code = LocalFileError;
    end(code);
}

void HttpDownload::giveUp(int error)
{
    QNetworkReply* reply = m_reply;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    end(error);
}

void HttpDownload::end(int error)
{
    if (m_reply)
    {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_error = error;
    const bool fileWasOpen = m_file && m_file->isOpen();
    if (fileWasOpen)
    {
        if (!m_file->flush() && m_error == 0)
            m_error = LocalFileError;
        m_file->close();
    }
    // Nothing of an oversized body, of one that may be cut or was cut (the
    // connection closed before its length or last chunk), or of one the file
    // did not take whole is kept. A file never opened is not ours.
    const bool bodyUnusable = m_error == TooLargeError || m_error == BodyEndUnknownError ||
                              m_error == QNetworkReply::RemoteHostClosedError ||
                              m_error == LocalFileError;
    if (fileWasOpen && bodyUnusable)
        QFile::remove(m_fileName);
    emit finished();
}
