#pragma once

#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

class QNetworkReply;

// A request that moves no bytes for this long is given up.
constexpr int DefaultStallTimeoutMs = 30000;

// Every request of the update road goes to an https address, follows
// redirects only to addresses at least as safe, never ignores a certificate
// error, and is aborted when it stalls for stallTimeoutMs.
bool isSecureAddress(const QUrl& url);
QNetworkRequest secureRequest(const QUrl& url, const QSslConfiguration& ssl,
                              int stallTimeoutMs = DefaultStallTimeoutMs);

// True once the reply has announced a body longer than maxBytes.
bool announcesMoreThan(const QNetworkReply* reply, qint64 maxBytes);
// For a reply whose body stays in its buffer until the end: aborts it as soon
// as the body is announced or found to be longer than maxBytes, so its owner
// sees an error instead of an unbounded buffer.
void limitBufferedReply(QNetworkReply* reply, qint64 maxBytes);
