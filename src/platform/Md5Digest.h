#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <openssl/types.h>

// The MD5 digest of a stream of bytes, on OpenSSL: its tuned code is clearly
// faster than QCryptographicHash's portable one, which matters where every
// received byte is digested (the download sync). One object serves one
// thread at a time.
class Md5Digest
{
public:
    // Throws std::runtime_error when OpenSSL offers no MD5.
    Md5Digest();
    ~Md5Digest();
    Md5Digest(const Md5Digest&) = delete;
    Md5Digest& operator=(const Md5Digest&) = delete;

    // Starts over with no bytes.
    void reset();
    void addData(QByteArrayView bytes);
    // The digest of the bytes since the last reset, as lower-case
    // hexadecimal text; then starts over.
    QString resultHex();

private:
    struct ContextDeleter
    {
        void operator()(EVP_MD_CTX* context) const;
    };
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> _context;
};
