/*
 * Derives keys from passwords and generates RSA pairs on worker threads, while encryption and
 * decryption run directly in the caller's thread. Each slow run takes a ticket; when its result
 * returns to the thread of this object, settle() compares the ticket with the run's record to
 * decide whether the result is stored, answered as cancelled or ignored. The outcome is then sent
 * as a status notice. Clearing the keys voids the outstanding tickets as well as the stored
 * results.
 */
#include "platform/NativeCrypto.h"

#include "platform/AesGcm.h"
#include "platform/KeyDerivation.h"
#include "platform/OffThread.h"
#include "platform/OpenSsl.h"
#include "platform/RsaKeyPair.h"
#include "platform/RsaOaep.h"

#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <future>
#include <memory>

// What the derivation worker hands back: a null key means failure, with the reason in `error`. The
// shared pointer lets copies of the result refer to one secret instead of duplicating it.
struct NativeCrypto::DerivedKey
{
    std::shared_ptr<SecretBytes> key;
    QString error;
};

// As with DerivedKey, a null private part marks the failure.
struct NativeCrypto::GeneratedPair
{
    QByteArray publicPem;
    std::shared_ptr<SecretBytes> privatePem;
    QString error;
};

namespace {

const QString CANCELLED = QStringLiteral("cancelled by clearKeys");

std::optional<QByteArray> strictBase64(const QString& text)
{
    // With this option one illegal character rejects the whole text; by default the decoder would
    // skip it and return other bytes.
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded.decoded);
}

QString base64Text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QString> encryptAes(const QString& keyText, const QString& data, const QString& associated)
{
    const auto key = SecretBytes::fromBase64(keyText);
    const auto sealed = AesGcm::seal(key, SecretBytes::fromUtf8(data).view(), associated.toUtf8());
    if (!sealed)
        return std::nullopt;
    return base64Text(*sealed);
}

std::optional<QString> decryptAes(const QString& keyText, const QString& data, const QString& associated)
{
    const auto sealed = strictBase64(data);
    if (!sealed)
        return std::nullopt;
    const auto plain = AesGcm::open(SecretBytes::fromBase64(keyText), *sealed, associated.toUtf8());
    if (!plain)
        return std::nullopt;
    return plain->toString();
}

std::optional<QString> encryptPublic(const QString& keyText, const QString& data)
{
    const auto sealed = RsaOaep::seal(keyText.toUtf8(), SecretBytes::fromUtf8(data).view());
    if (!sealed)
        return std::nullopt;
    return base64Text(*sealed);
}

std::optional<QString> decryptPrivate(const QString& keyText, const QString& data)
{
    const auto sealed = strictBase64(data);
    if (!sealed)
        return std::nullopt;
    const auto plain = RsaOaep::open(SecretBytes::fromUtf8(keyText), *sealed);
    if (!plain)
        return std::nullopt;
    return plain->toString();
}

// Rethrowing is the way to reach the exception behind the pointer. The workers call this inside
// their catch blocks, so a failure crosses to the owning thread as plain text.
QString reasonOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}

namespace {

bool librarySupports()
{
    const ThreadStateRelease release;
    const OpenSsl::Cipher aes128(EVP_CIPHER_fetch(nullptr, "AES-128-GCM", nullptr));
    const OpenSsl::Cipher aes256(EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr));
    EVP_MD* sha256 = EVP_MD_fetch(nullptr, "SHA2-256", nullptr);
    const OpenSsl::PkeyCtx rsa(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    // All four look-ups have to succeed; a single missing algorithm makes the module unsupported.
    const bool supported = aes128 && aes256 && sha256 && rsa;
    EVP_MD_free(sha256);
    OpenSsl::takeErrors({});
    return supported;
}

// Ended (joined) at the latest when the process exits.
std::shared_future<bool>& supportCheck()
{
    // Not valid until the first check is started. Unlike a plain future, a shared one can be asked
    // for its value repeatedly.
    static std::shared_future<bool> check;
    return check;
}

} // namespace

void NativeCrypto::prepareSupportCheck()
{
    // Once a check has been started, running or finished, further calls do nothing.
    if (!supportCheck().valid())
        supportCheck() = std::async(std::launch::async, librarySupports).share();
}

bool NativeCrypto::isSupported()
{
    // Starts the check if nothing did so earlier; get() then waits for the answer, or returns at
    // once when it is ready.
    prepareSupportCheck();
    return supportCheck().get();
}

NativeCrypto::NativeCrypto(QObject* parent) : QObject(parent) {}

NativeCrypto::~NativeCrypto() = default;

void NativeCrypto::deriveKey(const QString& password, const QString& identity)
{
    // Taking a new ticket supersedes a run still in progress: its ticket no longer equals
    // `latest`, so it ends without a notice.
    const quint64 ticket = ++_derivation.latest;
    _derivation.live = ticket;
    auto secret = std::make_shared<SecretBytes>(SecretBytes::fromUtf8(password));
    // The exception is caught in the worker because a continuation that takes a plain result is
    // not called when the future holds an exception. Giving `this` as the context runs the
    // continuation in this object's thread, and not at all once the object is destroyed.
    QtConcurrent::run([secret, identity]() -> DerivedKey {
        const ThreadStateRelease release;
        try {
            auto key = KeyDerivation::derive(*secret, KeyDerivation::saltFor(identity));
            return {std::make_shared<SecretBytes>(std::move(key)), {}};
        } catch (...) {
            return {nullptr, reasonOf(std::current_exception())};
        }
    }).then(this, [this, ticket](const DerivedKey& result) { finishDerivation(ticket, result); });
}

QString NativeCrypto::getDerivedKey() const
{
    return _derivedKey.isEmpty() ? QString() : _derivedKey.toBase64String();
}

void NativeCrypto::generateRSA()
{
    const quint64 ticket = ++_generation.latest;
    _generation.live = ticket;
    QtConcurrent::run([]() -> GeneratedPair {
        const ThreadStateRelease release;
        try {
            auto pair = RsaKeyPair::generate();
            // Braced initialisers are evaluated left to right, so the public part is read before
            // the private part is taken out of the pair.
            return {pair.publicPem(), std::make_shared<SecretBytes>(pair.takePrivatePem()), {}};
        } catch (...) {
            return {{}, nullptr, reasonOf(std::current_exception())};
        }
    }).then(this, [this, ticket](const GeneratedPair& result) { finishGeneration(ticket, result); });
}

QString NativeCrypto::getRSAPublicKey() const
{
    return QString::fromLatin1(_publicKey);
}

QString NativeCrypto::getRSAPrivateKey() const
{
    return _privateKey.toString();
}

std::optional<QString> NativeCrypto::encrypt(const QString& key, const QString& data, const QString& keyType,
                                             const QString& associated) const
{
    if (keyType == QLatin1String(KEY_TYPE_AES))
        return encryptAes(key, data, associated);
    // Refused rather than ignored: a caller whose text was silently dropped would take the cipher
    // text to be bound to it.
    if (!associated.isEmpty())
        return std::nullopt;
    if (keyType == QLatin1String(KEY_TYPE_PUBLIC))
        return encryptPublic(key, data);
    // Reached by unknown key types and also by "private", which serves decryption only.
    return std::nullopt;
}

std::optional<QString> NativeCrypto::decrypt(const QString& key, const QString& data, const QString& keyType,
                                             const QString& associated) const
{
    if (keyType == QLatin1String(KEY_TYPE_AES))
        return decryptAes(key, data, associated);
    if (!associated.isEmpty())
        return std::nullopt;
    if (keyType == QLatin1String(KEY_TYPE_PRIVATE))
        return decryptPrivate(key, data);
    // Here "public" ends up as well, since only the private half can decrypt.
    return std::nullopt;
}

void NativeCrypto::clearKeys()
{
    // Tickets start at 1, so 0 matches none of them. `latest` stays untouched: a run in progress
    // is still the newest and therefore answers as cancelled instead of falling silent.
    _derivation.live = 0;
    _generation.live = 0;
    _derivedKey.clear();
    _publicKey.clear();
    _privateKey.clear();
}

// Judges a finished run by its ticket. After two starts `latest` and `live` are both 2: ticket 1
// is superseded and ticket 2 delivered. If clearKeys() comes before ticket 2 ends, `live` is 0 and
// it is cancelled; if a third start follows that, ticket 2 is superseded and only ticket 3
// answers.
NativeCrypto::Outcome NativeCrypto::settle(Run& run, quint64 ticket)
{
    // Leaves `live` alone, because it belongs to the newer run.
    if (ticket != run.latest)
        return Outcome::Superseded;
    const bool live = run.live == ticket;
    run.live = 0;
    return live ? Outcome::Deliver : Outcome::Cancelled;
}

void NativeCrypto::finishDerivation(quint64 ticket, const DerivedKey& result)
{
    const Outcome outcome = settle(_derivation, ticket);
    if (outcome == Outcome::Superseded)
        return;
    // There is nothing to clear here: clearKeys() has emptied the stored key, and no newer run has
    // delivered one since.
    if (outcome == Outcome::Cancelled) {
        Q_EMIT status(QString::fromLatin1(DERIVE_KEY_FAILED), CANCELLED);
        return;
    }
    if (!result.key) {
        // A failed run also drops the key of an earlier one, so getDerivedKey() does not go on
        // answering with the key of a previous password.
        _derivedKey.clear();
        Q_EMIT status(QString::fromLatin1(DERIVE_KEY_FAILED), result.error);
        return;
    }
    // `result` is const, but the secret its pointer refers to is not, so it can be moved out. This
    // comes before the notice, so that a slot can already read the new key.
    _derivedKey = std::move(*result.key);
    Q_EMIT status(QString::fromLatin1(DERIVE_KEY_COMPLETE), QString());
}

void NativeCrypto::finishGeneration(quint64 ticket, const GeneratedPair& result)
{
    const Outcome outcome = settle(_generation, ticket);
    if (outcome == Outcome::Superseded)
        return;
    if (outcome == Outcome::Cancelled) {
        Q_EMIT status(QString::fromLatin1(GENERATE_RSA_FAILED), CANCELLED);
        return;
    }
    if (!result.privatePem) {
        // Both halves go together, so that no half of an earlier pair is left behind.
        _publicKey.clear();
        _privateKey.clear();
        Q_EMIT status(QString::fromLatin1(GENERATE_RSA_FAILED), result.error);
        return;
    }
    // Both halves are in place before the notice is sent, so a slot reads a matching pair.
    _publicKey = result.publicPem;
    _privateKey = std::move(*result.privatePem);
    Q_EMIT status(QString::fromLatin1(GENERATE_RSA_COMPLETE), QString());
}
