#pragma once

#include "platform/Macro.h"

#include <memory>

class ResourcesDataModel;

// A package's sync sequence: its local loader, list fetch, access check and
// download run. A run of the package exists from the moment its sequence is
// created until the sequence has ended; a start in that time makes no second
// one but joins it: the starter sets isActive again, which the running
// sequence reads before it requests a file (so a pause followed by a start
// before the run has ended goes on as one run). Atomic; every step completes
// with success.
class InitializePackageSyncMacro : public Macro
{
protected:
    void prepare() override;

    virtual ResourcesDataModel& packageModel() const = 0;
    virtual void addSteps() = 0;

private:
    std::shared_ptr<void> _run;
};
