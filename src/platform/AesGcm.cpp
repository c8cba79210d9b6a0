/*
 * Seals and opens messages with OpenSSL's AES-GCM, sharing no state between calls. Both directions
 * pick the cipher by key size, then feed a new context in a fixed order: key and nonce, associated
 * data, then the text. The steps are chained with &&, so the first failure skips the rest and the
 * caller gets nullopt.
 */
#include "platform/AesGcm.h"

#include "platform/OpenSsl.h"

#include <openssl/rand.h>

namespace {

// Gives null for a key that is not 16 or 32 bytes long, which both callers turn into nullopt.
OpenSsl::Cipher fetchCipher(const SecretBytes& key)
{
    if (!AesGcm::isValidKeySize(key.size()))
        return nullptr;
    return OpenSsl::Cipher(EVP_CIPHER_fetch(nullptr, key.size() == 16 ? "AES-128-GCM" : "AES-256-GCM", nullptr));
}

unsigned char* ucharOf(QByteArray& bytes, qsizetype offset = 0)
{
    return reinterpret_cast<unsigned char*>(bytes.data()) + offset;
}

const unsigned char* ucharOf(QByteArrayView bytes, qsizetype offset = 0)
{
    return reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
}

}

std::optional<QByteArray> AesGcm::seal(const SecretBytes& key, QByteArrayView plain, QByteArrayView associated)
{
    const auto cipher = fetchCipher(key);
    OpenSsl::CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!cipher || !ctx)
        return std::nullopt;

    // Sized once for all three parts: 5 plain bytes make 12 + 5 + 16 = 33, with the cipher text at
    // offset 12 and the tag at 17.
    QByteArray sealed(NONCE_BYTES + plain.size() + TAG_BYTES, '\0');
    int written = 0;
    int finalWritten = 0;
    int associatedWritten = 0;
    // The nonce is drawn straight into the first 12 bytes and used from there. An update with a
    // null output pointer takes its input as associated data. The tag can be fetched only after
    // the final call.
    const bool ok = RAND_bytes(ucharOf(sealed), NONCE_BYTES) == 1
        && EVP_EncryptInit_ex2(ctx.get(), cipher.get(), key.bytes(), ucharOf(sealed), nullptr) == 1
        && (associated.isEmpty()
            || EVP_EncryptUpdate(ctx.get(), nullptr, &associatedWritten, ucharOf(associated),
                                 static_cast<int>(associated.size())) == 1)
        && EVP_EncryptUpdate(ctx.get(), ucharOf(sealed, NONCE_BYTES), &written, ucharOf(plain),
                             static_cast<int>(plain.size())) == 1
        && EVP_EncryptFinal_ex(ctx.get(), ucharOf(sealed, NONCE_BYTES + written), &finalWritten) == 1
        && written + finalWritten == plain.size()
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES,
                               ucharOf(sealed, NONCE_BYTES + plain.size())) == 1;
    if (!ok)
        return std::nullopt;
    return sealed;
}

std::optional<SecretBytes> AesGcm::open(const SecretBytes& key, QByteArrayView sealed, QByteArrayView associated)
{
    // Keeps cipherBytes from going negative; exactly 28 bytes passes, as an empty cipher text.
    if (sealed.size() < NONCE_BYTES + TAG_BYTES)
        return std::nullopt;
    const auto cipher = fetchCipher(key);
    OpenSsl::CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!cipher || !ctx)
        return std::nullopt;

    const qsizetype cipherBytes = sealed.size() - NONCE_BYTES - TAG_BYTES;
    // The tag is handed over as a copy: OpenSSL's control call takes a mutable pointer.
    QByteArray tag = sealed.sliced(NONCE_BYTES + cipherBytes).toByteArray();
    SecretBytes plain(cipherBytes);
    int written = 0;
    int finalWritten = 0;
    int associatedWritten = 0;
    // The final call checks the tag, so the tag must be set before it. Until it succeeds, plain
    // holds unverified text and must not leave this function.
    const bool ok = EVP_DecryptInit_ex2(ctx.get(), cipher.get(), key.bytes(), ucharOf(sealed), nullptr) == 1
        && (associated.isEmpty()
            || EVP_DecryptUpdate(ctx.get(), nullptr, &associatedWritten, ucharOf(associated),
                                 static_cast<int>(associated.size())) == 1)
        && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                             ucharOf(sealed, NONCE_BYTES), static_cast<int>(cipherBytes)) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()) == 1
        && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + written,
                               &finalWritten) == 1;
    if (!ok) {
        OpenSsl::takeErrors({});
        return std::nullopt;
    }
    plain.truncate(written + finalWritten);
    return plain;
}
