/*
 * Supplies the hooks through which ShowSyncDialogCommand runs its dialogs for one package.
 */
#pragma once

#include "content/ShowSyncDialogCommand.h"

// The start-or-pause question of the wizard's asset package.
class ShowAssetSyncDialogCommand : public ShowSyncDialogCommand
{
protected:
    std::shared_ptr<ResourcesDataModel> sharedModel() const override;
    QString startType() const override;
    // These are resource ids; the base class looks up the text to display.
    QString startTextId() const override { return QStringLiteral("@strings/syncDialogStartDownload"); }
    QString pauseTextId() const override { return QStringLiteral("@strings/syncDialogPauseDownload"); }
    QString pauseNoticeType() const override;
};
