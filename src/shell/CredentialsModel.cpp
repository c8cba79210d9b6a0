#include "shell/CredentialsModel.h"

#include "shell/Debug.h"

CredentialsModel::CredentialsModel()
{
    // Public key, time stamp and login name are no secrets; everything else
    // would let a reader of the log impersonate the user.
    Debug::addSecretSource(this, [this] {
        const CredentialFields& f = _fields;
        return QStringList{f.refreshToken, f.apiKey, f.newPassword, f.password, f.derivedKey, f.privateKey};
    });
}

CredentialsModel::~CredentialsModel()
{
    Debug::removeSecretSource(this);
}

QString CredentialsModel::prefixFor(const QString& loginName)
{
    static constexpr char hex[] = "0123456789abcdef";
    const QByteArray bytes = loginName.toLower().toUtf8();
    QString prefix;
    prefix.reserve(bytes.size() + 1);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-') {
            prefix += QLatin1Char(c);
        } else if (byte == ' ') {
            prefix += QLatin1Char('_');
        } else {
            prefix += QLatin1Char('%');
            prefix += QLatin1Char(hex[byte >> 4]);
            prefix += QLatin1Char(hex[byte & 0xF]);
        }
    }
    prefix += QLatin1Char('_');
    return prefix;
}
