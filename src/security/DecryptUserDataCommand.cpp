#include "security/DecryptUserDataCommand.h"

#include "platform/SecretBytes.h"
#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString FIELD_ENCRYPTED_KEY = QStringLiteral("encryptedKey");
const QString FIELD_ENCRYPTED_DATA = QStringLiteral("encryptedData");

// Any JSON value counts, a bare number or text included; the document parser
// takes only objects and arrays, so the text is parsed as an array's one item.
bool isJsonValue(const QString& text)
{
    QJsonParseError error;
    const auto wrapped = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    return error.error == QJsonParseError::NoError && wrapped.array().size() == 1;
}

std::optional<QString> decryptRecord(const CryptoService& crypto, const QString& answer, const QString& privateKey)
{
    const auto document = QJsonDocument::fromJson(answer.toUtf8());
    const QJsonValue encryptedKey = document.object().value(FIELD_ENCRYPTED_KEY);
    const QJsonValue encryptedData = document.object().value(FIELD_ENCRYPTED_DATA);
    if (!encryptedKey.isString() || !encryptedData.isString())
        return std::nullopt;
    auto recordKey = crypto.decrypt(privateKey, encryptedKey.toString(), KeyType::RSA_PRIVATE);
    if (!recordKey)
        return std::nullopt;
    auto record = crypto.decrypt(*recordKey, encryptedData.toString(), KeyType::AES);
    SecretBytes::wipe(*recordKey);
    return record;
}

}

void DecryptUserDataCommand::run()
{
    auto& model = credentials();
    auto record = decryptRecord(inject<CryptoService>(), userData().encryptedData(), model.privateKey());
    if (!record || !isJsonValue(*record)) {
        if (record)
            SecretBytes::wipe(*record);
        Debug::error(this, "Error parsing JSON");
        model.setLoginValidated(false);
        finish(false);
        return;
    }
    userData().setDecryptedData(*record);
    model.setLoginValidated(true);
    finish(true);
}
