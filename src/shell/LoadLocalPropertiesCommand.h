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

    // Names the address of the package lists and files in place of the
    // configuration's "fileBackendUrl" (scripts/run points it at the local
    // content server).
    static inline const char* FILE_BACKEND_ENVIRONMENT = "QUORB_FILE_BACKEND_URL";

    // The key of this system in "maintenance".
    static QString maintenanceKey();

private:
    void store(const QJsonObject& properties);
    static QString fileBackendUrl(const QJsonObject& properties);
    void logSettings();
};
