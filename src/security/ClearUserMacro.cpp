/*
 * Queues the deletion of the stored data ahead of the alert that tells the user.
 */
#include "security/ClearUserMacro.h"

#include "security/DeleteAppDataCommand.h"
#include "shell/ShowAlertCommand.h"

void ClearUserMacro::prepare()
{
    setAtomic(false);
    addCommand<DeleteAppDataCommand>();
    addCommand<ShowAlertCommand>({{ShowAlertCommand::MESSAGE_ID, QStringLiteral("@strings/inactiveUserError")}});
}
