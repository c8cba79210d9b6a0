/*
 * Generates an RSA key and writes both halves as PEM through memory BIOs. A step that fails ends
 * in fail(), which throws with OpenSSL's own reasons; the owning handles free the key and the BIOs
 * on that path too.
 */
#include "platform/RsaKeyPair.h"

#include "platform/OpenSsl.h"

#include <openssl/pem.h>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const char* what)
{
    throw std::runtime_error(OpenSsl::takeErrors(QString::fromLatin1(what)).toStdString());
}

// Copies a memory BIO's content out, leaving it to the BIO to clear its own buffer.
QByteArray contentOf(BIO* bio)
{
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    // A deep copy: data points into the BIO's buffer, which goes when the BIO does.
    return QByteArray(data, length);
}

}

RsaKeyPair::RsaKeyPair(QByteArray publicPem, SecretBytes privatePem)
    : _publicPem(std::move(publicPem)), _privatePem(std::move(privatePem))
{
}

RsaKeyPair RsaKeyPair::generate()
{
    OpenSsl::Pkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(BITS)));
    if (!key)
        fail("RSA key generation failed");

    OpenSsl::Bio publicBio(BIO_new(BIO_s_mem()));
    if (!publicBio || PEM_write_bio_PUBKEY(publicBio.get(), key.get()) != 1)
        fail("writing the RSA public key failed");

    // The secure-memory BIO wipes its buffer when freed.
    OpenSsl::Bio privateBio(BIO_new(BIO_s_secmem()));
    if (!privateBio
        || PEM_write_bio_PKCS8PrivateKey(privateBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        fail("writing the RSA private key failed");

    // The private copy is an unshared temporary that is moved in, so SecretBytes can wipe it
    // later.
    return RsaKeyPair(contentOf(publicBio.get()), SecretBytes(contentOf(privateBio.get())));
}
