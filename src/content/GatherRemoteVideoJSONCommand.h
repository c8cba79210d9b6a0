#pragma once

#include "content/GatherRemotePackageJSONCommand.h"

// The remote list of the video package for this resolution.
class GatherRemoteVideoJSONCommand : public GatherRemotePackageJSONCommand
{
protected:
    ResourcesDataModel& packageModel() const override;
    QString listPath() const override;
};
