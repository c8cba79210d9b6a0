#pragma once

#include "platform/Command.h"

class ResourcesDataModel;

// Reads a download package's stored list ("assets.list" in its storage
// folder) into its model and records the free space of the storage
// directory. A missing, unreadable or unparsable list counts as empty.
class LoadLocalPackageDataCommand : public Command
{
public:
    void execute() override;

protected:
    virtual ResourcesDataModel& packageModel() const = 0;
};
