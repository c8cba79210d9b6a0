#include "security/LoadMenuDataCommand.h"

#include "security/AbstractBackendService.h"
#include "shell/PackagedFiles.h"
#include "shell/APIDataModel.h"
#include "shell/Debug.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

void LoadMenuDataCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    inject<AbstractBackendService>().loadMenu([this](const BackendResponseModel& answer) {
        if (isCompleted())
            return;
        if (answer.successful()) {
            if (store(answer.response.toUtf8())) {
                finish(true);
                return;
            }
            Debug::error(this, QStringLiteral("Error parsing menu json."));
        }
        loadPackagedMenu();
    });
}

void LoadMenuDataCommand::loadPackagedMenu()
{
    Debug::info(this, QStringLiteral("Using backup."));
    QFile file(PackagedFiles::brandFile(APIDataModel::MENU_DATA_FILENAME));
    if (!file.open(QIODevice::ReadOnly)) {
        Debug::error(this, QStringLiteral("Error loading menu data. ") + file.errorString());
        finish(false);
        return;
    }
    if (!store(file.readAll())) {
        Debug::error(this, QStringLiteral("Error parsing menu json."));
        finish(false);
        return;
    }
    finish(true);
}

bool LoadMenuDataCommand::store(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return false;
    inject<APIDataModel>().setMenu(document.object());
    return true;
}

void LoadMenuDataCommand::finish(bool success)
{
    Debug::info(this, QStringLiteral("done"));
    complete(success);
}
