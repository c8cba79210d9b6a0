#pragma once

#include "platform/AsyncCommand.h"

#include <functional>
#include <memory>
#include <vector>

// A command sequence. Subclasses add their steps in prepare(); each step is
// created and configured only when its turn comes. An atomic sequence (the
// default) runs every step and completes with the AND of their results; a
// non-atomic one completes with failure at the first failing step. A step
// that raises an error abandons the sequence: the error is reported and the
// sequence never completes; a step that never completes halts it for good.
class Macro : public AsyncCommand
{
public:
    void execute() final;
    bool atomic() const { return _atomic; }

protected:
    void setAtomic(bool atomic) { _atomic = atomic; }

    template <class C> void addCommand(NamedValues named = {})
    {
        addStep([] { return std::make_unique<C>(); }, std::move(named));
    }
    void addStep(std::function<std::unique_ptr<Command>()> factory, NamedValues named = {});

private:
    struct Step
    {
        std::function<std::unique_ptr<Command>()> factory;
        NamedValues named;
    };

    void runSteps();
    void stepCompleted(bool success);
    bool accept(bool success);

    std::vector<Step> _steps;
    std::vector<std::unique_ptr<Command>> _instances; // kept until the sequence ends
    size_t _next = 0;
    bool _atomic = true;
    bool _allSucceeded = true;
    bool _abandoned = false;
    bool _inStepExecute = false;
    bool _stepDone = false;
    bool _stepResult = false;
};
