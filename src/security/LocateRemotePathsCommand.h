#pragma once

#include "platform/AsyncCommand.h"

#include <QString>
#include <memory>

// Fetches one list of the web CMS (entries with "title" and "url") into the
// configuration's path table. Always completes with success, at the latest
// after TIMEOUT_MS: the boot goes on with an empty list when the CMS is
// unreachable, slow or sends something else. An answer that arrives after
// the time-out still replaces the stored list.
class LocateRemotePathsCommand : public AsyncCommand
{
public:
    static constexpr qint64 TIMEOUT_MS = 5000;

    ~LocateRemotePathsCommand() override;
    void execute() final;

protected:
    struct Texts
    {
        QString configKey;
        QString storedKey;
        QString timeoutText;
        QString ioFailureText;
        QString parseFailureText;
    };
    virtual Texts texts() const = 0;

private:
    void finish();

    quint64 _timeout = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
