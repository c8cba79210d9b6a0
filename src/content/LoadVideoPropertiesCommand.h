#pragma once

#include "platform/AsyncCommand.h"

#include <QHash>
#include <QString>

// Post-login step: reads the packaged video description, fills in the
// user's values for its placeholders and keeps the result in the video
// model. A file that cannot be read (or does not parse) leaves the model as
// it was; the step succeeds either way.
class LoadVideoPropertiesCommand : public AsyncCommand
{
public:
    void execute() override;

    // Every placeholder of the map replaced literally by its value, written
    // as JSON string content (quotes, backslashes and control characters
    // escaped), so that a text can never break out of its string.
    static QString fillPlaceholders(QString text, const QHash<QString, QString>& map);
};
