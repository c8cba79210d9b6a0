/*
 * Reads its message id from the step's named values, so one class serves different messages;
 * complete() is called after the alert call returns.
 */
#include "shell/ShowAlertCommand.h"

#include "shell/Debug.h"
#include "shell/DialogUtil.h"
#include "shell/whitelabel/WhiteLabelContext.h"

void ShowAlertCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    const WhiteLabelContext& resources = WhiteLabelContext::instance();
    DialogUtil::showAlert(resources.getString(TITLE_ID), resources.getString(named(MESSAGE_ID).toString()));
    Debug::info(this, QStringLiteral("done"));
    complete(true);
}
