#include "shell/InitializeQuorbServiceCommand.h"

#include "platform/ErrorReporter.h"
#include "services/QuorbService.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

void InitializeQuorbServiceCommand::execute()
{
    Debug::info(this, "init");
    auto& quorbService = inject<QuorbService>();
    const auto& userDataModel = inject<UserDataModel>();
    try {
        quorbService.setup(userDataModel.decryptedData(), userDataModel.decryptedProgressData());
    } catch (...) {
        // Logged only: the post-login sequence that this step fails tells
        // the user, in one alert, that their data could not be prepared.
        Debug::error(this, ErrorReporter::textOf(std::current_exception()));
        complete(false);
        return;
    }
    Debug::info(this, "done");
    complete(true);
}
