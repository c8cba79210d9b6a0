/*
 * Keeps a secret in a QByteArray that is cleansed before it is let go. This works only while the
 * array is unshared, so the methods move arrays in instead of copying them, and hold intermediate
 * forms of the secret in SecretBytes too.
 */
#include "platform/SecretBytes.h"

#include <openssl/crypto.h>

namespace {

void wipeBytes(QByteArray& bytes)
{
    // Writing through data() of a shared array would only detach a copy and
    // leave the original as it was, so only an unshared array is wiped.
    if (!bytes.isEmpty() && bytes.isDetached())
        OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes = QByteArray();
}

}

SecretBytes::SecretBytes(qsizetype size) : _bytes(size, '\0') {}

SecretBytes::SecretBytes(QByteArray&& bytes) : _bytes(std::move(bytes)) {}

SecretBytes::~SecretBytes()
{
    wipeBytes(_bytes);
}

SecretBytes::SecretBytes(SecretBytes&& other) noexcept : _bytes(std::move(other._bytes))
{
    other._bytes = QByteArray();
}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept
{
    if (this != &other) {
        // The old secret is wiped before its array is replaced; the check above keeps a self-move
        // from wiping the very bytes it should keep.
        wipeBytes(_bytes);
        _bytes = std::move(other._bytes);
        other._bytes = QByteArray();
    }
    return *this;
}

SecretBytes SecretBytes::fromUtf8(const QString& text)
{
    return SecretBytes(text.toUtf8());
}

SecretBytes SecretBytes::fromBase64(const QString& text)
{
    SecretBytes ascii(text.toLatin1());
    // Wraps the characters without copying them, so no unwiped copy arises; ascii must outlive
    // raw.
    const auto raw = QByteArray::fromRawData(ascii.constData(), ascii.size());
    auto decoded = QByteArray::fromBase64Encoding(raw, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return SecretBytes(std::move(decoded.decoded));
}

void SecretBytes::truncate(qsizetype size)
{
    if (size >= _bytes.size())
        return;
    // Cleansed first, because QByteArray's truncate only shortens the length and leaves the tail
    // in memory.
    OPENSSL_cleanse(_bytes.data() + size, static_cast<size_t>(_bytes.size() - size));
    _bytes.truncate(size);
}

void SecretBytes::clear()
{
    wipeBytes(_bytes);
}

QString SecretBytes::toString() const
{
    return QString::fromUtf8(_bytes);
}

QString SecretBytes::toBase64String() const
{
    // The Base64 form is as secret as the bytes, so it gets wiped on return as well.
    SecretBytes encoded(_bytes.toBase64());
    return QString::fromLatin1(encoded.constData(), encoded.size());
}

void SecretBytes::wipe(QString& text)
{
    // A QChar has two bytes: 10 characters mean 20 bytes to overwrite.
    if (!text.isEmpty() && text.isDetached())
        OPENSSL_cleanse(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    text = QString();
}
