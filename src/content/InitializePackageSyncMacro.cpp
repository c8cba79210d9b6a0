#include "content/InitializePackageSyncMacro.h"

#include "content/ResourcesDataModel.h"
#include "shell/Debug.h"

// The ticket is taken as the start notice is being sent, before the starter
// sets isActive; it is handed back when the sequence ends, or with the
// sequence should it never end.
void InitializePackageSyncMacro::prepare()
{
    _run = packageModel().claimRun();
    if (!_run) {
        Debug::info(this, QStringLiteral("A run of this package exists; the start joins it."));
        return;
    }
    addCompletionListener([this] { _run.reset(); });
    addSteps();
}
