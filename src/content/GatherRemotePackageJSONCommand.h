#pragma once

#include "platform/AsyncCommand.h"
#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <memory>

class ResourcesDataModel;
class SerialWorker;

// Fetches a download package's remote list and works out its delta. A failed
// request, an error status, an answer that is no list or one larger than
// ResourcesDataModel::MAX_LIST_BYTES (cut off as soon as it grows past it)
// falls back to the stored copy without a word; no answer within TIMEOUT_MS
// tells the user and falls back as well, but the request goes on: a late
// answer is still taken (unless a run of the package is going on by then,
// which keeps its list). Once a list is known, and once per start, the
// files the record names as stored are read back and compared with it
// beside the UI thread before the command completes; those that do not
// match leave the record and load again. Always completes with success.
class GatherRemotePackageJSONCommand : public AsyncCommand
{
public:
    static constexpr qint64 TIMEOUT_MS = 5000;
    static inline const QString TIMEOUT_MESSAGE_ID = QStringLiteral("@strings/syncErrorBackendTimeout");

    GatherRemotePackageJSONCommand();
    ~GatherRemotePackageJSONCommand() override;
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
    void checkStoredFiles();
    void finish();

    QObject _context; // ends the time-out and the answers' call-backs into this command
    Clock::CallId _timeout = 0;
    bool _listTaken = false; // a later answer is a late one
    // Last: destroyed first, so no check outlives what it reports to.
    std::unique_ptr<SerialWorker> _checker;
};
