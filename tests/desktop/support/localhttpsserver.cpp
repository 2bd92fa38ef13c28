/*
 * Test helpers for an update client. ThrowAwayAuthority runs the openssl command in a temporary
 * directory to make a certificate authority and a server certificate signed by it.
 * LocalHttpsServer takes that certificate and key and answers each connection once, from a table
 * of canned responses. Its endings can be whole, cut, silent or released piece by piece through
 * release() and cut(). TestPublisher makes an Ed25519 key with OpenSSL's EVP calls and signs
 * messages with it.
 */
#include "localhttpsserver.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>

#include <openssl/evp.h>

// Any failure stops the constructor with m_error set and leaves the certificate or key null, so
// isValid() is false.
ThrowAwayAuthority::ThrowAwayAuthority()
{
    const QString ec = QStringLiteral("ec");
    const QString curve = QStringLiteral("ec_paramgen_curve:prime256v1");
    QFile extensions(m_dir.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                         "basicConstraints=CA:FALSE\n"
                         "extendedKeyUsage=serverAuth\n") < 0)
    {
        m_error = QStringLiteral("cannot write the extensions file");
        return;
    }
    extensions.close();
    // The steps run in order: a self-signed authority, then a server key with a signing request,
    // then the request signed by the authority. The signing step adds the extension file's address
    // and usage entries.
    if (!openssl({"req", "-x509", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-keyout", "ca.key",
                  "-out", "ca.pem", "-days", "2", "-subj", "/CN=stavlo test authority"}) ||
        !openssl({"req", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-keyout", "server.key",
                  "-out", "server.csr", "-subj", "/CN=127.0.0.1"}) ||
        !openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                  "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"}))
        return;

    auto read = [this](const char* name) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // A file that cannot be read gives empty bytes and a null certificate or key, which isValid()
    // then reports.
    m_authority = QSslCertificate(read("ca.pem"));
    m_serverCertificate = QSslCertificate(read("server.pem"));
    m_serverKey = QSslKey(read("server.key"), QSsl::Ec);
    if (!isValid())
        m_error = QStringLiteral("openssl made no usable certificate");
}

bool ThrowAwayAuthority::openssl(const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral("openssl"), arguments);
    // Waits up to 30 seconds. A timeout or a nonzero exit keeps the tool's stderr in the error
    // text.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
    {
        m_error =
            QStringLiteral("openssl %1 failed: %2")
                .arg(arguments.first(), QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

QSslConfiguration ThrowAwayAuthority::clientConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The default configuration's CA list is replaced outright, so system authorities are no
    // longer trusted.
    configuration.setCaCertificates({m_authority});
    return configuration;
}

namespace
{
// The body in chunks of at most 16 KiB; the last, empty chunk only when it is whole.
QByteArray inChunks(const QByteArray& body, bool whole)
{
    // A body of 20000 bytes gives a chunk of 16384 bytes sized "4000", then one of 3616 sized
    // "e20". An empty whole body gives only "0\r\n\r\n".
    constexpr int ChunkSize = 16 * 1024;
    QByteArray chunks;
    for (int at = 0; at < body.size(); at += ChunkSize)
    {
        const QByteArray chunk = body.mid(at, ChunkSize);
        chunks += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    if (whole)
        chunks += "0\r\n\r\n";
    return chunks;
}
} // namespace

LocalHttpsServer::LocalHttpsServer(const ThrowAwayAuthority& authority, QObject* parent)
    : QTcpServer(parent), m_certificate(authority.serverCertificate()), m_key(authority.serverKey())
{
    // With no port given, listen takes a free one, and baseUrl reads it back from serverPort().
    listen(QHostAddress::LocalHost);
}

LocalHttpsServer::~LocalHttpsServer()
{
    for (QSslSocket* socket : m_sockets)
        socket->abort();
}

void LocalHttpsServer::answer(const QString& target, const CannedResponse& response)
{
    // A later answer for the same target replaces the earlier one.
    m_responses.insert(target, response);
}

void LocalHttpsServer::answerJson(const QString& target, const QByteArray& json)
{
    CannedResponse response;
    response.body = json;
    answer(target, response);
}

QString LocalHttpsServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_plain ? QStringLiteral("http") : QStringLiteral("https"))
        .arg(serverPort());
}

QUrl LocalHttpsServer::url(const QString& target) const
{
    return QUrl(baseUrl() + target);
}

void LocalHttpsServer::incomingConnection(qintptr socketDescriptor)
{
    // The socket is the server's child. It is freed on disconnect or with the server, and it is
    // aborted first in the destructor.
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor))
    {
        delete socket;
        return;
    }
    m_sockets << socket;
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { serve(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_sockets.removeAll(socket);
        socket->deleteLater();
    });
    // In plain mode no handshake starts and the socket passes bytes unencrypted.
    if (!m_plain)
        socket->startServerEncryption();
}

void LocalHttpsServer::serve(QSslSocket* socket)
{
    // Reads are collected in a dynamic property until the blank line that ends the head. The
    // "answered" flag keeps later reads, such as a request body, from producing a second response.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);

    // "GET /a?b=1 HTTP/1.1" gives the target "/a?b=1" and the path "/a". A line without spaces
    // gives an empty target.
    const QList<QByteArray> firstLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString target = QString::fromLatin1(firstLine.value(1));
    // Recorded before lookup, so unknown and silent requests appear in requests() too.
    m_requests << target;
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    CannedResponse response;
    if (m_responses.contains(target))
        response = m_responses.value(target);
    else if (m_responses.contains(path))
        response = m_responses.value(path);
    else
        response = {404, "not here", {}, CannedResponse::Complete};
    if (response.ending == CannedResponse::Silent)
        return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Canned\r\n";
    // Chunking wins over Content-Length. With neither, the client learns the end only from the
    // closing connection.
    if (response.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (response.withLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    head += "\r\n";
    if (response.ending == CannedResponse::Paced)
    {
        socket->write(head);
        socket->flush();
        // The paced fields hold a single response, so a later paced request takes them over.
        m_pacedSocket = socket;
        m_paced = response;
        m_pacedSent = 0;
        emit pacedResponseStarted();
        return;
    }
    const bool complete = response.ending == CannedResponse::Complete;
    // The product is widened first. A body of 1000 bytes at 50 percent sends 500.
    const QByteArray sent =
        complete
            ? response.body
            : response.body.left(int(qint64(response.body.size()) * response.cutPercent / 100));
    // A cut chunked body gets no final chunk, so the client sees it unfinished.
    socket->write(head + (response.chunked ? inChunks(sent, complete) : sent));
    if (complete)
    {
        // disconnectFromHost closes only after the written bytes are sent.
        socket->disconnectFromHost();
        return;
    }
    // HoldHalfway ends here with the connection left open and silent.
    socket->flush();
    if (response.ending == CannedResponse::DropHalfway)
        socket->disconnectFromHost();
}

bool LocalHttpsServer::release(qint64 bytes)
{
    if (!m_pacedSocket)
        return false;
    // mid clips a request past the end. For a 100-byte body, release(60) sends 60 bytes and a
    // second release(60) sends the last 40 and closes the connection.
    const QByteArray part = m_paced.body.mid(int(m_pacedSent), int(bytes));
    m_pacedSent += part.size();
    const bool whole = m_pacedSent == m_paced.body.size();
    m_pacedSocket->write(m_paced.chunked ? inChunks(part, whole) : part);
    if (whole)
    {
        m_pacedSocket->disconnectFromHost();
        m_pacedSocket = nullptr;
    }
    else
        m_pacedSocket->flush();
    return true;
}

bool LocalHttpsServer::cut()
{
    if (!m_pacedSocket)
        return false;
    // abort discards anything unsent and closes at once.
    m_pacedSocket->abort();
    m_pacedSocket = nullptr;
    return true;
}

// If key generation fails m_key stays null, and publicKey() and sign() then return empty arrays.
TestPublisher::TestPublisher() : m_key(nullptr)
{
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY* key = nullptr;
    if (context && EVP_PKEY_keygen_init(context) == 1)
        EVP_PKEY_keygen(context, &key);
    EVP_PKEY_CTX_free(context);
    m_key = key;
}

TestPublisher::~TestPublisher()
{
    EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key));
}

QByteArray TestPublisher::publicKey() const
{
    // An Ed25519 raw public key is 32 bytes. size comes back with the length actually written.
    QByteArray raw(32, '\0');
    size_t size = size_t(raw.size());
    if (!m_key ||
        EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY*>(m_key),
                                    reinterpret_cast<unsigned char*>(raw.data()), &size) != 1)
        return QByteArray();
    return raw.left(int(size));
}

QByteArray TestPublisher::sign(const QByteArray& message) const
{
    // Ed25519 signs in one pass with no separate digest, hence the null digest and the single
    // EVP_DigestSign call into a 64-byte buffer.
    QByteArray signature(64, '\0');
    size_t size = size_t(signature.size());
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool ok =
        context && m_key &&
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, static_cast<EVP_PKEY*>(m_key)) ==
            1 &&
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       size_t(message.size())) == 1;
    EVP_MD_CTX_free(context);
    return ok ? signature.left(int(size)) : QByteArray();
}
