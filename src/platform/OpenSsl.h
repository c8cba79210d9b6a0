#pragma once

#include <QString>

#include <openssl/bio.h>
#include <openssl/evp.h>

#include <memory>

// Owning handles of the OpenSSL objects the crypto layer uses, and the text of
// OpenSSL's error queue for failure notices. The queue holds only library
// reasons, never key material.
namespace OpenSsl {

struct PkeyDeleter { void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); } };
struct PkeyCtxDeleter { void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); } };
struct CipherCtxDeleter { void operator()(EVP_CIPHER_CTX* p) const { EVP_CIPHER_CTX_free(p); } };
struct CipherDeleter { void operator()(EVP_CIPHER* p) const { EVP_CIPHER_free(p); } };
struct BioDeleter { void operator()(BIO* p) const { BIO_free(p); } };

using Pkey = std::unique_ptr<EVP_PKEY, PkeyDeleter>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;
using Cipher = std::unique_ptr<EVP_CIPHER, CipherDeleter>;
using Bio = std::unique_ptr<BIO, BioDeleter>;

// Empties the calling thread's error queue and returns its reasons joined,
// or `fallback` when the queue was empty.
QString takeErrors(const QString& fallback);

}
