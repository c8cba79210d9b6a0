#pragma once

#include "content/InitializePackageSyncMacro.h"

// The sync sequence of the video package.
class InitializeVideoSyncMacro : public InitializePackageSyncMacro
{
protected:
    ResourcesDataModel& packageModel() const override;
    void addSteps() override;
};
