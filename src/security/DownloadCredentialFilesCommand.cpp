#include "security/DownloadCredentialFilesCommand.h"

#include "security/AbstractBackendService.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

void copyField(const QJsonObject& json, const QString& field, CredentialsModel& model,
               void (CredentialsModel::*setter)(const QString&))
{
    const QString value = json.value(field).toString();
    if (!value.isEmpty())
        (model.*setter)(value);
}

}

void DownloadCredentialFilesCommand::run()
{
    auto& backend = inject<AbstractBackendService>();
    backend.getEncryptedData(credentials().loginName(), whileAlive([this](const BackendResponseModel& answer) {
        QJsonParseError parseError;
        const auto document = QJsonDocument::fromJson(answer.response.toUtf8(), &parseError);
        if (!answer.successful() || parseError.error != QJsonParseError::NoError || !document.isObject()) {
            Debug::error(this, "Error loading credential files.");
            finish(false);
            return;
        }
        const QJsonObject json = document.object();
        auto& model = credentials();
        copyField(json, AbstractBackendService::JSON_FIELD_PUBLIC_KEY, model, &CredentialsModel::setPublicKey);
        copyField(json, AbstractBackendService::JSON_FIELD_ENCRYPTED_PRIVATE_KEY, model,
                  &CredentialsModel::setPrivateKey);
        copyField(json, AbstractBackendService::JSON_FIELD_ENCRYPTED_REFRESH_TOKEN, model,
                  &CredentialsModel::setRefreshToken);
        copyField(json, AbstractBackendService::JSON_FIELD_ONE_TIME_PASSWORD, model, &CredentialsModel::setApiKey);
        copyField(json, AbstractBackendService::JSON_FIELD_TIMESTAMP, model, &CredentialsModel::setTimeStamp);
        finish(true);
    }));
}
