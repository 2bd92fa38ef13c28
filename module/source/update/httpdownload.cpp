#include "httpdownload.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>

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
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::NewOnly))
    {
        end(LocalFileError);
        return true;
    }

    m_reply = m_manager->get(secureRequest(url, m_ssl, m_stallTimeoutMs));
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
    if (m_reply && m_maxBytes > 0 && announcesMoreThan(m_reply, m_maxBytes))
        giveUp(TooLargeError);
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
    m_file->write(data);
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
    if (m_file && m_file->isOpen())
    {
        if (!m_file->flush() && m_error == 0)
            m_error = LocalFileError;
        m_file->close();
    }
    // Nothing of an oversized body is kept.
    if (m_error == TooLargeError)
        QFile::remove(m_fileName);
    emit finished();
}
