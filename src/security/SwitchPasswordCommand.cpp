#include "security/SwitchPasswordCommand.h"

#include "platform/SecretBytes.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void SwitchPasswordCommand::run()
{
    auto& model = credentials();
    if (model.password().isEmpty() || model.newPassword().isEmpty()) {
        Debug::error(this, "Error switching password.");
        finish(false);
        return;
    }
    QString old = model.password();
    model.setPassword(model.newPassword());
    SecretBytes::wipe(old);
    finish(true);
}
