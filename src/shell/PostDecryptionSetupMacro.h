#pragma once

#include "platform/Macro.h"

// The set-up after every successful login, run on
// "SecurityEvent.loginSuccessResponse". Atomic: every step runs; only when all
// of them succeeded is "postDecryptionSetupComplete" sent. Otherwise the user
// is told that the data could not be prepared, and is never left stuck: with
// the record set up, "postDecryptionSetupIncomplete" lets the logged-in
// screens show what did load; without it nothing can be shown, and the
// session ends as by a logout (which keeps the saved progress untouched).
// Its steps are the context's
// post-login steps, which the subsystems add at these places; their
// preparations (handing the pension service to the wizard) run first.
class PostDecryptionSetupMacro : public Macro
{
public:
    enum Step {
        QUORB_SERVICE,
        REPLACEMENT_MAP,
        VIDEO_PROPERTIES,
        MENU_DATA,
        WIZARD_ACCESS,
        VIDEO_ACCESS,
        PDF_ACCESS,
    };

    static inline const QString FAILURE_MESSAGE_ID = QStringLiteral("@strings/postLoginSetupErrorText");

protected:
    void prepare() override;

private:
    void onComplete(bool success);
};
