#include "security/MaintenanceMacro.h"

#include "security/CheckMaintenanceFileCommand.h"
#include "security/SyncMaintenanceFileCommand.h"
#include "shell/SecurityEvent.h"

void MaintenanceMacro::prepare()
{
    addCommand<SyncMaintenanceFileCommand>();
    addCommand<CheckMaintenanceFileCommand>();
    respondWith(SecurityEvent::CHECK_MAINTENANCE_RESPONSE, SecurityEvent::CHECK_MAINTENANCE_RESPONSE);
}
