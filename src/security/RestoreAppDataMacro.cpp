/*
 * Chains the restore and the backup's removal, so a failed copy stops before the deletion.
 */
#include "security/RestoreAppDataMacro.h"

#include "security/DeleteBackupAppDataCommand.h"
#include "security/RestoreAppDataCommand.h"

void RestoreAppDataMacro::prepare()
{
    setAtomic(false);
    addCommand<RestoreAppDataCommand>();
    addCommand<DeleteBackupAppDataCommand>();
}
