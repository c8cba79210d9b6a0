#pragma once

#include "platform/SecretBytes.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

// The native crypto module "com.nordwisp.quorb.crypto", built on OpenSSL.
//
// Key derivation and key-pair generation run on a worker thread and answer on
// the thread that owns the module with a status notice (code, level); the
// level of a failed notice is its reason. The module keeps the results until
// clearKeys() or the next run of the same kind, and wipes them then.
//
// Key texts: "aes" keys are Base64 of 16 or 32 bytes (the derived key is 32);
// "public" and "private" keys are PEM (SubjectPublicKeyInfo, PKCS#8).
// Cipher texts are Base64: of nonce | cipher text | tag for "aes", of the OAEP
// block for "public". Encrypting with "public" and decrypting with "private"
// take the plain text as UTF-8.
class NativeCrypto : public QObject
{
    Q_OBJECT

public:
    static constexpr char EXTENSION_ID[] = "com.nordwisp.quorb.crypto";

    static constexpr char DERIVE_KEY_COMPLETE[] = "deriveKeyComplete";
    static constexpr char DERIVE_KEY_FAILED[] = "deriveKeyFailed";
    static constexpr char GENERATE_RSA_COMPLETE[] = "generateRSAComplete";
    static constexpr char GENERATE_RSA_FAILED[] = "generateRSAFailed";

    static constexpr char KEY_TYPE_AES[] = "aes";
    static constexpr char KEY_TYPE_PUBLIC[] = "public";
    static constexpr char KEY_TYPE_PRIVATE[] = "private";

    // Whether the library in use offers every algorithm the module needs,
    // asked once per process. The library's first look-up of an algorithm
    // loads its provider and builds its tables, which takes milliseconds:
    // prepareSupportCheck() starts the check on a thread of its own, so that
    // a start asks it early and finds the answer ready when it needs it.
    static bool isSupported();
    static void prepareSupportCheck();

    explicit NativeCrypto(QObject* parent = nullptr);
    ~NativeCrypto() override;

    // `identity` salts the derivation; pass the same one at every derivation
    // of one user.
    void deriveKey(const QString& password, const QString& identity);
    QString getDerivedKey() const;

    void generateRSA();
    QString getRSAPublicKey() const;
    QString getRSAPrivateKey() const;

    // Nothing when the key kind is unknown, the key unusable, or (on
    // decryption) the cipher text damaged or made under another key.
    // `associated` binds an "aes" cipher text to a context (AES-GCM
    // associated data): it decrypts only with the same text. The RSA kinds
    // take no associated data.
    std::optional<QString> encrypt(const QString& key, const QString& data, const QString& keyType,
                                   const QString& associated = {}) const;
    std::optional<QString> decrypt(const QString& key, const QString& data, const QString& keyType,
                                   const QString& associated = {}) const;

    // Also cancels a derivation or generation still running: it then answers
    // with its failed notice and its result is dropped.
    void clearKeys();

Q_SIGNALS:
    void status(const QString& code, const QString& level);

private:
    // One outstanding operation kind. Each start takes a ticket; only the
    // newest ticket is answered, a cancelled one with failure.
    struct Run
    {
        quint64 latest = 0;
        quint64 live = 0;
    };
    enum class Outcome { Deliver, Cancelled, Superseded };
    static Outcome settle(Run& run, quint64 ticket);

    struct DerivedKey;
    struct GeneratedPair;
    void finishDerivation(quint64 ticket, const DerivedKey& result);
    void finishGeneration(quint64 ticket, const GeneratedPair& result);

    Run _derivation;
    Run _generation;
    SecretBytes _derivedKey;
    QByteArray _publicKey;
    SecretBytes _privateKey;
};
