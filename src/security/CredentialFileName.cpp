/*
 * Splits a stored file's name into a login-name prefix and a known part. parse() tries each part
 * as the ending and hands the rest to isPrefix(), which decodes it to a login name and encodes
 * that again for comparison.
 */
#include "security/CredentialFileName.h"

#include "shell/CredentialsModel.h"
#include "shell/UserDataModel.h"

const QStringList CredentialFileName::PARTS = {
    UserDataModel::PROGRESS_DATA_FILE_NAME, UserDataModel::USER_DATA_FILE_NAME, CredentialsModel::PRIVATE_KEY_NAME,
    CredentialsModel::PUBLIC_KEY_NAME,      CredentialsModel::REFRESH_TOKEN_NAME, CredentialsModel::TIMESTAMP_NAME,
};

const QStringList CredentialFileName::REGISTRATION_PARTS = {
    CredentialsModel::PUBLIC_KEY_NAME, CredentialsModel::PRIVATE_KEY_NAME, CredentialsModel::REFRESH_TOKEN_NAME,
};

namespace {

// Takes lower-case digits only and gives -1 past the end, so a cut-off escape such as "%4" is
// refused.
int hexValue(const QString& text, qsizetype at)
{
    if (at >= text.size())
        return -1;
    const QChar c = text[at];
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

// Undoes the prefix encoding; nothing for a text the encoding cannot yield.
std::optional<QString> loginNameOf(const QString& prefix)
{
    QByteArray bytes;
    // isPrefix() has checked that the text ends in an underscore; that one is the separator, not
    // an encoded blank.
    const QString body = prefix.chopped(1);
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == u'_') {
            bytes += ' ';
        } else if (c == u'%' && hexValue(body, i + 1) >= 0 && hexValue(body, i + 2) >= 0) {
            // "%c3" gives 12 * 16 + 3 = 195. Bytes are gathered first because one UTF-8 character
            // can span several escapes.
            bytes += char(hexValue(body, i + 1) * 16 + hexValue(body, i + 2));
            i += 2;
        } else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-') {
            bytes += char(c.unicode());
        } else {
            return std::nullopt;
        }
    }
    return QString::fromUtf8(bytes);
}

}

bool CredentialFileName::isPrefix(const QString& prefix)
{
    // At least one character must stand before the separator, so a lone "_" is no prefix.
    if (prefix.size() < 2 || !prefix.endsWith(u'_'))
        return false;
    // Re-encoding must give the same text: that rejects escapes of safe
    // characters, upper-case escapes and broken UTF-8, so each user has
    // exactly one prefix.
    const auto loginName = loginNameOf(prefix);
    return loginName && CredentialsModel::prefixFor(*loginName) == prefix;
}

std::optional<CredentialFileName> CredentialFileName::parse(const QString& fileName)
{
    for (const auto& part : PARTS) {
        if (!fileName.endsWith(part))
            continue;
        const QString prefix = fileName.chopped(part.size());
        // A matching ending with a bad prefix does not end the search, as another part may still
        // fit.
        if (isPrefix(prefix))
            return CredentialFileName{prefix, part};
    }
    return std::nullopt;
}
