#pragma once

#include "platform/Macro.h"

// The set-up after every successful login, run on
// "SecurityEvent.loginSuccessResponse". Atomic: every step runs; only when all
// of them succeeded is "postDecryptionSetupComplete" sent. Otherwise the user
// is told that the data could not be prepared.
class PostDecryptionSetupMacro : public Macro
{
public:
    static inline const QString FAILURE_MESSAGE_ID = QStringLiteral("@strings/postLoginSetupErrorText");

protected:
    void prepare() override;

private:
    void onComplete(bool success);
};
