#pragma once

#include "platform/AsyncCommand.h"

#include <QByteArray>
#include <memory>

// Downloads the maintenance file and keeps it in the storage directory when
// there is none yet or the download has a greater "fileVersion". Succeeds
// when a local file exists afterwards; offline, on a failed download or on a
// text that is not a maintenance file it fails and leaves the local file as
// it was.
class SyncMaintenanceFileCommand : public AsyncCommand
{
public:
    void execute() override;

private:
    void onDownloaded(const QByteArray& text);
    bool keep(const QByteArray& text, const QString& path);
    void finish(bool success);

    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
