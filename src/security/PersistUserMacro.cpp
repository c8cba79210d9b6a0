#include "security/PersistUserMacro.h"

#include "security/ClearCredentialModelCommand.h"
#include "security/DeleteUnreadableUserDataCommand.h"
#include "security/DeriveKeyCommand.h"
#include "security/EncryptCredentialFilesCommand.h"
#include "security/GeneratePublicPrivateKeyCommand.h"
#include "security/GetTimeStampCommand.h"
#include "security/LocateCredentialFilesCommand.h"
#include "security/SaveCredentialFilesCommand.h"
#include "security/SendPublicKeyCommand.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"

void PersistUserMacro::prepare()
{
    setAtomic(false);
    addCommand<DeriveKeyCommand>();
    addCommand<GeneratePublicPrivateKeyCommand>();
    addCommand<GetTimeStampCommand>();
    addCommand<SendPublicKeyCommand>();
    addCommand<EncryptCredentialFilesCommand>();
    addCommand<SaveCredentialFilesCommand>();
    addCommand<DeleteUnreadableUserDataCommand>();
    addCommand<ClearCredentialModelCommand>();
    addCommand<LocateCredentialFilesCommand>();
    respondWith(SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE, SecurityEvent::PERSIST_USER_FAIL_RESPONSE);
}

std::unique_ptr<Event> PersistUserMacro::eventAfterResponse(bool success) const
{
    if (success)
        return nullptr;
    return std::make_unique<ApplicationMessageEvent>(
        ApplicationMessageEvent::SHOW_ALERT,
        WhiteLabelContext::instance().getString(QStringLiteral("@strings/loginNetworkDialogHintText")));
}
