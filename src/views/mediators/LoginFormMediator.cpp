/*
 * Shared helpers for the form mediators: brand texts by id, the hint alert and screen switches.
 */
#include "views/mediators/LoginFormMediator.h"

#include "shell/DialogUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"

// The number is never read; whileAlive holds weak pointers to it, which expire when the mediator's
// _alive is destroyed.
LoginFormMediator::LoginFormMediator() : _alive(std::make_shared<int>(0)) {}

LoginFormMediator::~LoginFormMediator() = default;

QString LoginFormMediator::text(const QString& stringId)
{
    return WhiteLabelContext::instance().getString(stringId);
}

void LoginFormMediator::showHintAlert(const QString& messageId)
{
    DialogUtil::showAlert(text(QStringLiteral("@strings/dialogHintTitle")), text(messageId));
}

void LoginFormMediator::switchTo(quint32 target) const
{
    dispatch(NavigationEvent::switchTo(target));
}
