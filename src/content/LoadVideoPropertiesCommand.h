#pragma once

#include "platform/AsyncCommand.h"
#include "platform/Clock.h"

#include "content/VideoDataModel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QJsonObject;

// Post-login step: reads the packaged video description, fills in the
// user's values for its placeholders and keeps the result in the video
// model. A file that cannot be read leaves the model as it was; one that does
// not parse empties it and tells the user. The step succeeds either way.
//
// The read happens on the next tick of the clock, not inside the event that
// started the sequence: the screen the login switches to on that same event
// must be on the stage before the sequence can complete.
class LoadVideoPropertiesCommand : public AsyncCommand
{
public:
    static inline const QString ERROR_MESSAGE_ID = QStringLiteral("@strings/videoPropertiesErrorText");

    ~LoadVideoPropertiesCommand() override;
    void execute() override;

    // Every placeholder of the map replaced literally by its value, written
    // as JSON string content (quotes, backslashes and control characters
    // escaped), so that a text can never break out of its string.
    // Placeholders in a bare value position only become the literals true,
    // false or a number; any other text there leaves the JSON unparsable.
    static QString fillPlaceholders(QString text, const QHash<QString, QString>& map);
    // The records of every video of the parsed description, in file order;
    // overlays that are not enabled are left out.
    static QList<VideoDataModel> readVideos(const QJsonObject& description);

private:
    void load();
    void reportUnreadable(const QString& reason);

    QObject _context;
};
