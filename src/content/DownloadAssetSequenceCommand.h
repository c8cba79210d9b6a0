#pragma once

#include "content/DownloadPackageSequenceCommand.h"

// The download run of the wizard's asset package: every file must match its
// digest; "progressChanged" after every file but the last. A pause lets the
// file in flight finish and be stored; the run ends after it.
class DownloadAssetSequenceCommand : public DownloadPackageSequenceCommand
{
protected:
    ResourcesDataModel& packageModel() const override;
    QString completeType() const override;
    QString failedType() const override;
    bool requiresDigest() const override { return true; }
    QJsonValue storedDigest(const QString& digest) const override { return digest; }
    void filesRemain(unsigned storedCount) override;
    bool dropsFileOnPause() const override { return false; }
};
