#include "content/LoadVideoPropertiesCommand.h"

#include "content/ReplacementMapModel.h"
#include "content/VideoModel.h"
#include "shell/PackagedFiles.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The JSON string form without its quotation marks.
QString jsonStringContent(const QString& value)
{
    const QByteArray quoted = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(2, quoted.size() - 4));
}

} // namespace

// Pending reads are tied to _context and end with the command.
LoadVideoPropertiesCommand::~LoadVideoPropertiesCommand() = default;

void LoadVideoPropertiesCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    Clock::instance().delayedCall(0, [this] { load(); }, &_context);
}

void LoadVideoPropertiesCommand::load()
{
    QFile file(QDir(PackagedFiles::assetFolder()).filePath(ApplicationModel::VIDEO_PROPERTY_FILENAME));
    if (!file.open(QIODevice::ReadOnly)) {
        Debug::info(this, QStringLiteral("IOError!"));
    } else {
        const QString text = fillPlaceholders(QString::fromUtf8(file.readAll()), inject<ReplacementMapModel>().map());
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        if (document.isObject()) {
            inject<VideoModel>().setProperties(document.object());
            Debug::info(this, QStringLiteral("properties loaded"));
        } else {
            Debug::warning(this, QStringLiteral("The video description does not parse: ") + error.errorString());
        }
    }
    Debug::info(this, QStringLiteral("done"));
    complete(true);
}

QString LoadVideoPropertiesCommand::fillPlaceholders(QString text, const QHash<QString, QString>& map)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        text.replace(it.key(), jsonStringContent(it.value()));
    return text;
}
