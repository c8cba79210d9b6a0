#pragma once

#include "platform/AsyncCommand.h"
#include "shell/Debug.h"

#include <memory>

// Runs the step C and completes with success whatever C reports, once C has
// completed: for a clean-up step whose failure must not undo what the
// sequence has already achieved. The failure is logged.
template <class C> class TolerantCommand : public AsyncCommand
{
public:
    void execute() override
    {
        _step = std::make_unique<C>();
        _step->addCompletionListener([this](bool success) {
            if (!success)
                Debug::error(_step.get(), QStringLiteral("failed; the sequence goes on"));
            complete(true);
        });
        _step->configure(injector(), bus(), sharedEvent());
        _step->execute();
    }

private:
    std::unique_ptr<C> _step;
};
