#pragma once

#include "platform/AsyncCommand.h"

#include <memory>

class CredentialsModel;
class CredentialStorage;
class UserDataModel;

// Base of the credential, record and progress steps: logs "init" when the step
// starts and "done" when it completes, and hands out the shared models.
// Callbacks of outside calls are wrapped with whileAlive(), so an answer that
// comes after the step is gone is dropped.
class CredentialCommand : public AsyncCommand
{
public:
    void execute() final;

protected:
    virtual void run() = 0;
    void finish(bool success);

    CredentialsModel& credentials() const;
    UserDataModel& userData() const;
    CredentialStorage& storage() const;

    template <class F> auto whileAlive(F callback) const
    {
        return [alive = std::weak_ptr<int>(_alive), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
