#pragma once

#include "platform/AsyncCommand.h"
#include "platform/Clock.h"

#include <QHash>
#include <QObject>
#include <QString>

// Post-login step: reads the packaged video description, fills in the
// user's values for its placeholders and keeps the result in the video
// model. A file that cannot be read (or does not parse) leaves the model as
// it was; the step succeeds either way.
//
// The read happens on the next tick of the clock, not inside the event that
// started the sequence: the screen the login switches to on that same event
// must be on the stage before the sequence can complete.
class LoadVideoPropertiesCommand : public AsyncCommand
{
public:
    ~LoadVideoPropertiesCommand() override;
    void execute() override;

    // Every placeholder of the map replaced literally by its value, written
    // as JSON string content (quotes, backslashes and control characters
    // escaped), so that a text can never break out of its string.
    static QString fillPlaceholders(QString text, const QHash<QString, QString>& map);

private:
    void load();

    QObject _context;
};
