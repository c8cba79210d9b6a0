#pragma once

#include "content/InitializePackageSyncMacro.h"

// The sync sequence of the wizard's asset package.
class InitializeAssetSyncMacro : public InitializePackageSyncMacro
{
protected:
    ResourcesDataModel& packageModel() const override;
    void addSteps() override;
};
