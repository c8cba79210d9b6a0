#include "security/LocateRemotePathsCommand.h"

#include "platform/Clock.h"
#include "security/HttpTextClient.h"
#include "shell/APIDataModel.h"
#include "shell/Debug.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace {

void store(APIDataModel& model, const QString& key, const QJsonValue& value)
{
    QJsonObject paths = model.paths();
    paths.insert(key, value);
    model.setPaths(paths);
}

// The parsed list when it has entries, else an empty list; nothing when the
// text is not a list (or object) of entries.
std::optional<QJsonValue> parseList(const QByteArray& body, Debug::Ref ref)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull())
        return std::nullopt;
    QJsonArray entries = document.array();
    if (document.isObject()) {
        for (const QJsonValue& entry : document.object())
            entries.append(entry);
    }
    for (const QJsonValue& entry : entries) {
        if (!entry.isObject())
            return std::nullopt;
        const QJsonObject item = entry.toObject();
        Debug::info(ref, item.value("title").toString() + QStringLiteral(": ") + item.value("url").toString());
    }
    if (entries.isEmpty())
        return QJsonValue(QJsonArray());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

}

LocateRemotePathsCommand::~LocateRemotePathsCommand()
{
    Clock::instance().cancel(_timeout);
}

void LocateRemotePathsCommand::execute()
{
    const Debug::Ref ref(this);
    Debug::info(ref, QStringLiteral("init"));
    const Texts t = texts();
    const std::shared_ptr<APIDataModel> model = injector().getShared<APIDataModel>();
    const QString url = model->paths().value(t.configKey).toString();
    std::weak_ptr<int> alive = _alive;
    inject<HttpTextClient>().get(url, [this, alive, model, t, ref](const HttpTextClient::Answer& answer) {
        if (!answer.ok) {
            Debug::error(ref, t.ioFailureText);
            store(*model, t.storedKey, QJsonArray());
        } else if (const auto list = parseList(answer.body, ref)) {
            store(*model, t.storedKey, *list);
        } else {
            Debug::error(ref, t.parseFailureText);
            store(*model, t.storedKey, QJsonArray());
        }
        if (!alive.expired())
            finish();
    });
    _timeout = Clock::instance().delayedCall(TIMEOUT_MS, [this, model, t, ref] {
        _timeout = 0;
        Debug::error(ref, t.timeoutText);
        store(*model, t.storedKey, QJsonArray());
        finish();
    });
}

void LocateRemotePathsCommand::finish()
{
    if (isCompleted())
        return;
    Clock::instance().cancel(_timeout);
    _timeout = 0;
    Debug::info(this, QStringLiteral("done"));
    complete(true);
}
