/*
 * Shared helpers for update requests: a check for an https address with a host, a request builder
 * that sets the redirect policy, TLS configuration and transfer timeout, and a size guard for
 * replies held in memory.
 */
#include "securerequest.h"

#include <QNetworkReply>

bool isSecureAddress(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QNetworkRequest secureRequest(const QUrl& url, const QSslConfiguration& ssl, int stallTimeoutMs)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setSslConfiguration(ssl);
    request.setTransferTimeout(stallTimeoutMs);
    return request;
}

bool announcesMoreThan(const QNetworkReply* reply, qint64 maxBytes)
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && length.toLongLong() > maxBytes;
}

void limitBufferedReply(QNetworkReply* reply, qint64 maxBytes)
{
    // The check runs on new metadata and on each readyRead. isRunning keeps an aborted reply from
    // being aborted again.
    auto check = [reply, maxBytes] {
        if (reply->isRunning() &&
            (announcesMoreThan(reply, maxBytes) || reply->bytesAvailable() > maxBytes))
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, check);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, check);
}
