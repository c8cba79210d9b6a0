/*
 * Clears the shared service in one synchronous call and then reports success.
 */
#include "security/ClearQuorbServiceModelCommand.h"

#include "services/QuorbService.h"

void ClearQuorbServiceModelCommand::run()
{
    inject<QuorbService>().clear();
    finish(true);
}
