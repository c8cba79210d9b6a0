#pragma once

#include "platform/AsyncCommand.h"
#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class ResourcesDataModel;

// Fetches a download package's remote file list from the backend and hands it
// to the package model, which works out what is still missing. A read error
// or an answer that is no JSON object leaves the model offline; so does
// waiting longer than TIMEOUT_MS, which the user is told about. Always
// completes with success: the boot goes on offline.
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
    // Sent when the remote list's version differs from the stored one.
    virtual QString versionMismatchType() const = 0;

private:
    void onReply();
    void onTimeout();
    void dropReply();
    void finish();

    QObject _context;
    std::unique_ptr<QNetworkAccessManager> _network;
    QNetworkReply* _reply = nullptr;
    Clock::CallId _timeout = 0;
};
