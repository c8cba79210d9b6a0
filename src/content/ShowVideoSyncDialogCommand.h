#pragma once

#include "content/ShowSyncDialogCommand.h"

// The start-or-pause question of the video package; a pause sends
// "stopVideoAssetSync" first.
class ShowVideoSyncDialogCommand : public ShowSyncDialogCommand
{
protected:
    std::shared_ptr<ResourcesDataModel> sharedModel() const override;
    QString startType() const override;
    QString startTextId() const override { return QStringLiteral("@strings/syncDialogVideoStartDownload"); }
    QString pauseTextId() const override { return QStringLiteral("@strings/syncDialogVideoPauseDownload"); }
    QString pauseNoticeType() const override;
};
