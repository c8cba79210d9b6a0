#pragma once

#include "platform/AsyncCommand.h"

class QJsonObject;

// Second boot step: the packaged configuration "velmora/app.properties" into
// the application, API and dashboard models. A file that cannot be read or
// parsed leaves the models at their defaults; the step succeeds either way.
class LoadLocalPropertiesCommand : public AsyncCommand
{
public:
    void execute() override;

    // The key of this system in "maintenance".
    static QString maintenanceKey();

private:
    void store(const QJsonObject& properties);
    void logSettings();
};
