#pragma once

#include <QByteArray>
#include <QString>

// Whether the file carries the publisher's Ed25519 signature: a 64-byte
// detached signature over the whole file, checked against the 32-byte public
// key the deployment configures. Any fault (no key, wrong sizes, unreadable
// file) answers false.
bool verifyInstallerSignature(const QString& path, const QByteArray& signature,
                              const QByteArray& publicKey);
