/*
 * Seals and opens short messages along one path: the PEM is read through a BIO into a key, the key
 * gets a context set to OAEP, and the operation runs twice, first for the buffer size and then for
 * the bytes. A failing step gives nullopt. The error queue is emptied then, so that its reasons
 * don't turn up in a later, unrelated failure text of the same thread.
 */
#include "platform/RsaOaep.h"

#include "platform/OpenSsl.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace {

// Refuses every pass phrase, so an encrypted PEM fails instead of prompting
// on a terminal.
int noPassphrase(char*, int, int, void*)
{
    return -1;
}

OpenSsl::Bio readOnlyBio(QByteArrayView pem)
{
    // The BIO reads the caller's bytes in place, so they must outlive it, and their count must fit
    // an int.
    return OpenSsl::Bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
}

bool configureOaep(EVP_PKEY_CTX* ctx)
{
    // These settings need a context whose encrypt or decrypt operation is already initialised.
    // Sealing and opening must use the same ones, or nothing opens.
    return EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1
        && EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) == 1
        && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, EVP_sha256()) == 1;
}

OpenSsl::PkeyCtx contextFor(EVP_PKEY* key)
{
    // A null key is a PEM that didn't parse; a key of another type, such as EC, can't do OAEP.
    if (!key || !EVP_PKEY_is_a(key, "RSA"))
        return nullptr;
    return OpenSsl::PkeyCtx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
}

const unsigned char* ucharOf(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

}

std::optional<QByteArray> RsaOaep::seal(QByteArrayView publicPem, QByteArrayView plain)
{
    const auto bio = readOnlyBio(publicPem);
    OpenSsl::Pkey key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, noPassphrase, nullptr) : nullptr);
    const auto ctx = contextFor(key.get());
    size_t length = 0;
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 || !configureOaep(ctx.get())
        || EVP_PKEY_encrypt(ctx.get(), nullptr, &length, ucharOf(plain), static_cast<size_t>(plain.size())) != 1) {
        OpenSsl::takeErrors({});
        return std::nullopt;
    }
    QByteArray sealed(static_cast<qsizetype>(length), '\0');
    // A plain text that is too long fails here, not in the size query. At 3072 bits the block has
    // 384 bytes, and 384 - 2 * 32 - 2 leaves 318.
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(sealed.data()), &length, ucharOf(plain),
                         static_cast<size_t>(plain.size())) != 1) {
        OpenSsl::takeErrors({});
        return std::nullopt;
    }
    sealed.truncate(static_cast<qsizetype>(length));
    return sealed;
}

std::optional<SecretBytes> RsaOaep::open(const SecretBytes& privatePem, QByteArrayView sealed)
{
    const auto bio = readOnlyBio(privatePem.view());
    OpenSsl::Pkey key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, noPassphrase, nullptr) : nullptr);
    const auto ctx = contextFor(key.get());
    size_t length = 0;
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 || !configureOaep(ctx.get())
        || EVP_PKEY_decrypt(ctx.get(), nullptr, &length, ucharOf(sealed), static_cast<size_t>(sealed.size())) != 1) {
        OpenSsl::takeErrors({});
        return std::nullopt;
    }
    // The size query gives only an upper bound; the second call sets length to the true size, and
    // truncate() cuts the rest.
    SecretBytes plain(static_cast<qsizetype>(length));
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, ucharOf(sealed),
                         static_cast<size_t>(sealed.size())) != 1) {
        OpenSsl::takeErrors({});
        return std::nullopt;
    }
    plain.truncate(static_cast<qsizetype>(length));
    return plain;
}
