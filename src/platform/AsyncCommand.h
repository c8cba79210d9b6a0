#pragma once

#include "platform/Command.h"

#include <functional>
#include <vector>

// A command that stays alive after execute() until it reports completion with
// complete(success). Only the first report counts; later ones are ignored.
class AsyncCommand : public Command
{
public:
    bool isAsync() const final { return true; }

    void addCompletionListener(std::function<void(bool success)> listener);
    void addCompletionListener(std::function<void()> listener);

    bool isCompleted() const { return _completed; }
    bool succeeded() const { return _success; }

protected:
    void complete(bool success);

private:
    std::vector<std::function<void(bool)>> _listeners;
    bool _completed = false;
    bool _success = false;
};
