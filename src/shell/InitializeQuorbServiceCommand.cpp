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
        // The reporter's handler writes the log line and shows the "Error" alert.
        ErrorReporter::report(ErrorReporter::textOf(std::current_exception()));
        complete(false);
        return;
    }
    Debug::info(this, "done");
    complete(true);
}
