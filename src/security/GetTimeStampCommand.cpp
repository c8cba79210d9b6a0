#include "security/GetTimeStampCommand.h"

#include "security/AbstractBackendService.h"
#include "security/OnlineStatus.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void GetTimeStampCommand::run()
{
    if (!inject<OnlineStatus>().isOnline()) {
        Debug::error(this, "Error obtaining timestamp. No internet connection.");
        finish(false);
        return;
    }
    inject<AbstractBackendService>().getTimeStamp(whileAlive([this](const BackendResponseModel& answer) {
        if (!answer.successful()) {
            Debug::error(this, "Error obtaining timestamp.");
            finish(false);
            return;
        }
        credentials().setTimeStamp(answer.response);
        finish(true);
    }));
}
