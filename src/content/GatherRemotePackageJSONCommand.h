#pragma once

#include "platform/AsyncCommand.h"
#include "platform/Clock.h"

#include <QObject>
#include <QString>

class ResourcesDataModel;

// Fetches a download package's remote list and works out its delta. A failed
// request, an error status or an answer that is no list falls back to the
// stored copy without a word; no answer within TIMEOUT_MS tells the user and
// falls back as well, but the request goes on: a late answer is still taken
// (unless a run of the package is going on by then, which keeps its list).
// Always completes with success.
class GatherRemotePackageJSONCommand : public AsyncCommand
{
public:
    static constexpr qint64 TIMEOUT_MS = 5000;
    static inline const QString TIMEOUT_MESSAGE_ID = QStringLiteral("@strings/syncErrorBackendTimeout");

    void execute() override;

    // "lo" in the phone build, "hi" in the tablet build.
    static QString resolution();

protected:
    virtual ResourcesDataModel& packageModel() const = 0;
    // The list's address below the backend URL.
    virtual QString listPath() const = 0;

private:
    static void takeAnswer(ResourcesDataModel& model, bool ok, const QByteArray& text);
    void onAnswer(bool ok, const QByteArray& text);
    void onTimeout();
    void finish();

    QObject _context; // ends the time-out and the answer's call-back into this command
    Clock::CallId _timeout = 0;
};
