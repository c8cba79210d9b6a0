#include "security/DecryptUserDataCommand.h"

#include "platform/OffThread.h"
#include "platform/SecretBytes.h"
#include "security/CredentialFileSet.h"
#include "security/OnlineStatus.h"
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

std::optional<QString> decryptRecord(const CryptoService::Decryptor& decrypt, const QString& answer,
                                     const QString& privateKey)
{
    const auto document = QJsonDocument::fromJson(answer.toUtf8());
    const QJsonValue encryptedKey = document.object().value(FIELD_ENCRYPTED_KEY);
    const QJsonValue encryptedData = document.object().value(FIELD_ENCRYPTED_DATA);
    if (!encryptedKey.isString() || !encryptedData.isString())
        return std::nullopt;
    auto recordKey = decrypt(privateKey, encryptedKey.toString(), KeyType::RSA_PRIVATE, {});
    if (!recordKey)
        return std::nullopt;
    auto record = decrypt(*recordKey, encryptedData.toString(), KeyType::AES, {});
    SecretBytes::wipe(*recordKey);
    if (record && !isJsonValue(*record)) {
        SecretBytes::wipe(*record);
        return std::nullopt;
    }
    return record;
}

}

// RSA decryption takes milliseconds: it runs off the UI thread.
void DecryptUserDataCommand::run()
{
    auto work = [decrypt = inject<CryptoService>().decryptor(), answer = userData().encryptedData(),
                 privateKey = credentials().privateKey()]() mutable {
        auto record = decryptRecord(decrypt, answer, privateKey);
        SecretBytes::wipe(privateKey);
        return record;
    };
    runOffThread(std::move(work), whileAlive([this](std::optional<QString> record) { onDecrypted(std::move(record)); }));
}

void DecryptUserDataCommand::onDecrypted(std::optional<QString> record)
{
    auto& model = credentials();
    const bool online = inject<OnlineStatus>().isOnline();
    if (!record) {
        Debug::error(this, "Error parsing JSON");
        // The stored copy was opened with a proven private key: it is damaged.
        // A backend's record that does not open was made for other keys.
        if (!online)
            reportUnreadableStoredData();
        model.setLoginValidated(false);
        finish(false);
        return;
    }
    userData().setDecryptedData(*record);
    model.setLoginValidated(true);
    // A record from the backend tells which keys it knows.
    if (online)
        fileSet().settle(model.loginNamePrefix());
    finish(true);
}
