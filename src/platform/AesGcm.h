#pragma once

#include "platform/SecretBytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// AES in Galois/Counter mode under a 128- or 256-bit key. A sealed message is
// nonce | cipher text | tag with a fresh random 96-bit nonce per message; a
// message that fails the tag check opens to nothing, never to garbage. The
// associated data is authenticated with the message but not stored in it: a
// message opens only with the same associated data it was sealed with.
class AesGcm
{
public:
    static constexpr int NONCE_BYTES = 12;
    static constexpr int TAG_BYTES = 16;

    static bool isValidKeySize(qsizetype bytes) { return bytes == 16 || bytes == 32; }

    static std::optional<QByteArray> seal(const SecretBytes& key, QByteArrayView plain, QByteArrayView associated = {});
    static std::optional<SecretBytes> open(const SecretBytes& key, QByteArrayView sealed, QByteArrayView associated = {});
};
