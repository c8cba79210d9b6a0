#pragma once

#include "content/LoadLocalPackageDataCommand.h"

// Boot step: the stored list of the video package.
class LoadLocalVideoDataCommand : public LoadLocalPackageDataCommand
{
protected:
    ResourcesDataModel& packageModel() const override;
};
