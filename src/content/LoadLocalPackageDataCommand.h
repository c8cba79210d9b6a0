#pragma once

#include "platform/Command.h"

class ResourcesDataModel;

// Reads a download package's stored sync record ("assets.list" in its
// folder) into its model and takes the free space of the storage directory.
// A missing or unreadable record is a fresh state; one that is no JSON is
// logged and taken as empty.
class LoadLocalPackageDataCommand : public Command
{
public:
    void execute() override;

protected:
    virtual ResourcesDataModel& packageModel() const = 0;
};
