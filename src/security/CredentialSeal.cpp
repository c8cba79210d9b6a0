/*
 * Encrypts and decrypts one user's texts under one key, tying each to its part name and the user's
 * prefix. The object copies the key and the prefix but only refers to the crypto service, which
 * must outlive it. What seal() makes is read by open(), and what sealPublicKey() makes by
 * openPublicKey().
 */
#include "security/CredentialSeal.h"

#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "shell/CredentialsModel.h"

namespace {

const QString AUTHENTICATION_LINE = QStringLiteral("\nauthentication: ");

}

CredentialSeal::CredentialSeal(const CryptoService& crypto, QString key, QString prefix)
    : _crypto(crypto), _key(std::move(key)), _prefix(std::move(prefix))
{
}

QString CredentialSeal::associatedData(const QString& part) const
{
    // Part "x" of prefix "ab_" gives "quorb/x/ab_". Changing this format would stop files already
    // sealed with it from opening as bound texts.
    return QStringLiteral("quorb/") + part + u'/' + _prefix;
}

std::optional<QString> CredentialSeal::seal(const QString& part, const QString& plain) const
{
    return _crypto.encrypt(_key, plain, KeyType::AES, associatedData(part));
}

std::optional<CredentialSeal::Opened> CredentialSeal::open(const QString& part, const QString& sealed) const
{
    if (auto text = _crypto.decrypt(_key, sealed, KeyType::AES, associatedData(part)))
        return Opened{std::move(*text), false};
    if (auto text = _crypto.decrypt(_key, sealed, KeyType::AES))
        return Opened{std::move(*text), true};
    return std::nullopt;
}

QString CredentialSeal::publicKeyData(const QString& pem) const
{
    return associatedData(CredentialsModel::PUBLIC_KEY_NAME) + u'\n' + pem;
}

// The authentication is an AES-GCM tag over the key as associated data with
// nothing to encrypt: the same key and the same role make the same check.
std::optional<QString> CredentialSeal::sealPublicKey(const QString& pem) const
{
    // openPublicKey() rebuilds the PEM with a closing line break, and the tag covers every
    // character, so a missing one is added before sealing.
    const QString lines = pem.endsWith(u'\n') ? pem : pem + u'\n';
    const auto tag = _crypto.encrypt(_key, QString(), KeyType::AES, publicKeyData(lines));
    if (!tag)
        return std::nullopt;
    // The chopped line break comes back as the first character of AUTHENTICATION_LINE.
    return lines.chopped(1) + AUTHENTICATION_LINE + *tag + u'\n';
}

CredentialSeal::PublicKey CredentialSeal::openPublicKey(const QString& fileText) const
{
    const qsizetype line = fileText.lastIndexOf(AUTHENTICATION_LINE);
    if (line < 0)
        return {fileText, PublicKeyCheck::Legacy};
    const QString pem = fileText.left(line) + u'\n';
    const QString tag = fileText.mid(line + AUTHENTICATION_LINE.size()).trimmed();
    const auto opened = _crypto.decrypt(_key, tag, KeyType::AES, publicKeyData(pem));
    // The tag was made over an empty text, so a decryption that yields anything else is refused
    // too.
    const bool valid = opened && opened->isEmpty();
    return {pem, valid ? PublicKeyCheck::Valid : PublicKeyCheck::Refused};
}
