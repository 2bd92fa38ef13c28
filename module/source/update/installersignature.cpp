/*
 * Checks an Ed25519 detached signature over a whole installer file with OpenSSL's one-shot
 * EVP_DigestVerify, reading the file through a memory mapping. Key and signature lengths are
 * checked first, so input of the wrong size answers false before the file is opened.
 */
#include "installersignature.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace
{
constexpr int PublicKeyBytes = 32;
constexpr int SignatureBytes = 64;

// Deleters let unique_ptr free the OpenSSL key and context on every return path.
struct PkeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
} // namespace

bool verifyInstallerSignature(const QString& path, const QByteArray& signature,
                              const QByteArray& publicKey)
{
    if (publicKey.size() != PublicKeyBytes || signature.size() != SignatureBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An installer may be large: read it through a mapping, not a copy.
    static const uchar empty = 0;
    const uchar* message = &empty;
    if (file.size() > 0)
    {
        message = file.map(0, file.size());
        if (!message)
            return false;
    }

    const std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()),
        PublicKeyBytes));
    const std::unique_ptr<EVP_MD_CTX, MdCtxFree> context(EVP_MD_CTX_new());
    // Ed25519 hashes internally, so the digest and engine are left null.
    if (!key || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char*>(signature.constData()),
                            SignatureBytes, message, size_t(file.size())) == 1;
}
