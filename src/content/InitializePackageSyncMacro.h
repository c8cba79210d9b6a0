#pragma once

#include "platform/Macro.h"

class ResourcesDataModel;

// A package's sync sequence: its local loader, list fetch, access check and
// download run, or nothing at all while a run of the package is going on.
// Atomic; every step completes with success.
class InitializePackageSyncMacro : public Macro
{
protected:
    void prepare() override;

    virtual ResourcesDataModel& packageModel() const = 0;
    virtual void addSteps() = 0;
};
