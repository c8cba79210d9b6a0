#pragma once

#include "platform/Mediator.h"

#include <QString>
#include <memory>

// What the mediators of the login and password forms share: the brand's
// texts, the hint alert, screen switches, and callbacks of the backend that
// are dropped once the mediator is gone (its form has left the display).
class LoginFormMediator : public Mediator
{
protected:
    LoginFormMediator();
    ~LoginFormMediator() override;

    static QString text(const QString& stringId);
    // An alert titled "@strings/dialogHintTitle" with the text of the id.
    static void showHintAlert(const QString& messageId);
    void switchTo(quint32 target) const;

    // The callback, run only while this mediator lives.
    template <class F> auto whileAlive(F callback) const
    {
        return [alive = std::weak_ptr<int>(_alive), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<int> _alive;
};
