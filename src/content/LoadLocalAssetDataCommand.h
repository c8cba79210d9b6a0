#pragma once

#include "content/LoadLocalPackageDataCommand.h"

// Boot step: the stored list of the wizard's asset package.
class LoadLocalAssetDataCommand : public LoadLocalPackageDataCommand
{
protected:
    ResourcesDataModel& packageModel() const override;
};
