#pragma once

// An https server on the loopback for the update tests: a certificate
// authority made for the test with the openssl command and trusted only by
// the test's own configuration, and a server that answers each path with a
// canned response.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

class QSslSocket;

// A fresh authority and a server certificate for 127.0.0.1 signed by it.
class ThrowAwayAuthority
{
public:
    ThrowAwayAuthority();
    bool isValid() const { return !m_serverCertificate.isNull() && !m_serverKey.isNull(); }
    QString error() const { return m_error; }

    QSslCertificate authority() const { return m_authority; }
    QSslCertificate serverCertificate() const { return m_serverCertificate; }
    QSslKey serverKey() const { return m_serverKey; }
    // A client configuration that trusts this authority and nothing else.
    QSslConfiguration clientConfiguration() const;

private:
    bool openssl(const QStringList& arguments);

    QTemporaryDir m_dir;
    QString m_error;
    QSslCertificate m_authority;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
};

struct CannedResponse
{
    enum Ending
    {
        Complete,    // the whole body, then the connection closes
        DropHalfway, // part of the body (cutPercent), then the connection closes
        HoldHalfway, // part of the body (cutPercent), then nothing more
        Silent,      // reads the request and never answers
        Paced,       // the head, then the body as the test releases it (release())
    };
    int status = 200;
    QByteArray body;
    QByteArray location; // a redirect's target
    Ending ending = Complete;
    bool withLength = true; // false: no Content-Length, the body ends with the connection
    bool chunked = false;   // sent in chunks, ended by the last chunk (without Content-Length)
    int cutPercent = 50;    // where DropHalfway and HoldHalfway stop
};

class LocalHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit LocalHttpsServer(const ThrowAwayAuthority& authority, QObject* parent = nullptr);
    ~LocalHttpsServer() override;

    // Answers the target (path with query) or, without an exact entry, its
    // path; anything else gets 404.
    void answer(const QString& target, const CannedResponse& response);
    void answerJson(const QString& target, const QByteArray& json);
    QUrl url(const QString& target) const;
    QString baseUrl() const; // https://127.0.0.1:<port>, or http:// when plain
    // Serves plain http from now on: a server that would answer where an
    // insecure address or redirect leads.
    void setPlainHttp(bool plain) { m_plain = plain; }

    // Every request target seen, in order.
    QStringList requests() const { return m_requests; }

    // Sends the next bytes (at most the rest) of the paced response being
    // served and ends it once the whole body is out; false while none is.
    bool release(qint64 bytes);
    // Closes the paced response's connection at once: what it has not sent
    // yet never comes. False while none is served.
    bool cut();

signals:
    // A paced response has sent its head and waits for release().
    void pacedResponseStarted();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void serve(QSslSocket* socket);

    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QString, CannedResponse> m_responses;
    QStringList m_requests;
    QList<QSslSocket*> m_sockets; // children
    QPointer<QSslSocket> m_pacedSocket;
    CannedResponse m_paced;
    qint64 m_pacedSent = 0;
    bool m_plain = false;
};

// A throw-away Ed25519 publisher: its raw public key and signatures.
class TestPublisher
{
public:
    TestPublisher();
    ~TestPublisher();
    TestPublisher(const TestPublisher&) = delete;
    TestPublisher& operator=(const TestPublisher&) = delete;

    QByteArray publicKey() const;
    QByteArray sign(const QByteArray& message) const;

private:
    void* m_key; // EVP_PKEY
};
