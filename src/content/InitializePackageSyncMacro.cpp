#include "content/InitializePackageSyncMacro.h"

#include "content/ResourcesDataModel.h"
#include "shell/Debug.h"

// isActive is read as the start notice is being sent: the starter sets it
// only afterwards, so it is still clear unless a run is already going on.
void InitializePackageSyncMacro::prepare()
{
    if (packageModel().isActive()) {
        Debug::info(this, QStringLiteral("A download of this package is running; nothing to start."));
        return;
    }
    addSteps();
}
