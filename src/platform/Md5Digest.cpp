/*
 * Wraps one OpenSSL digest context that is prepared on construction, fed in pieces and, once the
 * result is read, prepared again for the next stream.
 */
#include "platform/Md5Digest.h"

#include "platform/OpenSsl.h"

#include <QByteArray>
#include <stdexcept>

void Md5Digest::ContextDeleter::operator()(EVP_MD_CTX* context) const
{
    EVP_MD_CTX_free(context);
}

Md5Digest::Md5Digest() : _context(EVP_MD_CTX_new())
{
    reset();
}

Md5Digest::~Md5Digest() = default;

void Md5Digest::reset()
{
    // The constructor comes through here too, so a context that could not be allocated also ends
    // in this exception.
    if (!_context || EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr) != 1)
        throw std::runtime_error(OpenSsl::takeErrors(QStringLiteral("MD5 is not available")).toStdString());
}

void Md5Digest::addData(QByteArrayView bytes)
{
    EVP_DigestUpdate(_context.get(), bytes.data(), size_t(bytes.size()));
}

QString Md5Digest::resultHex()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(_context.get(), digest, &length);
    reset();
    // fromRawData() only points at the local array; toHex() makes the copy that outlives it, two
    // characters per byte, so 32 for MD5's 16 bytes.
    return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char*>(digest), int(length)).toHex());
}
