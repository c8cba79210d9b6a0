#pragma once

#include "content/GatherRemotePackageJSONCommand.h"

// Boot step: the remote file list of the video package for this resolution.
class GatherRemoteVideoJSONCommand : public GatherRemotePackageJSONCommand
{
protected:
    ResourcesDataModel& packageModel() const override;
    QString listPath() const override;
    QString versionMismatchType() const override;
};
