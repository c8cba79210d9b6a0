#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Bytes of a secret (password, derived key, private key) that are overwritten
// before their memory is given back. Move-only, so no copy outlives the wipe.
// Text handed out by toString()/toBase64String() is the caller's to keep safe.
class SecretBytes
{
public:
    SecretBytes() = default;
    explicit SecretBytes(qsizetype size);
    // Takes over an unshared array; a shared one is cleared, not wiped.
    explicit SecretBytes(QByteArray&& bytes);
    ~SecretBytes();

    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    static SecretBytes fromUtf8(const QString& text);
    // Strict: any character outside the Base64 alphabet gives an empty result.
    static SecretBytes fromBase64(const QString& text);

    char* data() { return _bytes.data(); }
    const char* constData() const { return _bytes.constData(); }
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(_bytes.constData()); }
    qsizetype size() const { return _bytes.size(); }
    bool isEmpty() const { return _bytes.isEmpty(); }
    QByteArrayView view() const { return _bytes; }

    // Shrinks in place, wiping the cut-off tail.
    void truncate(qsizetype size);
    void clear();

    QString toString() const;
    QString toBase64String() const;

    // Overwrites the text's characters and empties it, when this is its only
    // holder; a text shared with other holders is only emptied.
    static void wipe(QString& text);

private:
    QByteArray _bytes;
};
