#pragma once

#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

// Every request of the update road goes to an https address, follows
// redirects only to addresses at least as safe, and never ignores a
// certificate error.
bool isSecureAddress(const QUrl& url);
QNetworkRequest secureRequest(const QUrl& url, const QSslConfiguration& ssl);
