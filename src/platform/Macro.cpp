/*
 * Runs queued steps one after another, creating each through its factory just before it runs.
 * runSteps() loops as long as steps finish within their own execute(); when one is still pending
 * it returns, and stepCompleted() later enters it again. Both routes pass the step's result
 * through accept(), which decides whether the sequence goes on.
 */
#include "platform/Macro.h"

#include "platform/ErrorReporter.h"

void Macro::addStep(std::function<std::unique_ptr<Command>()> factory, NamedValues named)
{
    _steps.push_back({std::move(factory), std::move(named)});
}

void Macro::execute()
{
    runSteps();
}

void Macro::runSteps()
{
    // A loop rather than recursion, so that steps completing synchronously do
    // not deepen the stack.
    while (!_abandoned && !isCompleted()) {
        if (_next >= _steps.size()) {
            complete(_allSucceeded);
            return;
        }
        // _next moves on before the step runs, so a later re-entry starts with the following step.
        const Step& step = _steps[_next++];
        std::unique_ptr<Command> command = step.factory();
        Command* raw = command.get();
        _instances.push_back(std::move(command));
        raw->configure(injector(), bus(), sharedEvent(), step.named);

        _stepDone = false;
        // Added before execute(), because a step may complete inside that call.
        if (auto* async = dynamic_cast<AsyncCommand*>(raw))
            async->addCompletionListener([this](bool success) { stepCompleted(success); });

        _inStepExecute = true;
        const bool ran = ErrorReporter::guard([raw] { raw->execute(); });
        _inStepExecute = false;
        if (!ran) {
            _abandoned = true;
            return;
        }
        // A step that is not asynchronous counts as successful once execute() returns without an
        // error.
        if (!raw->isAsync()) {
            _stepDone = true;
            _stepResult = true;
        }
        if (!_stepDone)
            return; // resumes in stepCompleted()
        if (!accept(_stepResult))
            return;
    }
}

void Macro::stepCompleted(bool success)
{
    if (_abandoned || isCompleted())
        return;
    // Only recorded here: the loop in runSteps() is still on the stack and reads the result
    // itself.
    if (_inStepExecute) {
        _stepDone = true;
        _stepResult = success;
        return;
    }
    if (accept(success))
        ErrorReporter::guard([this] { runSteps(); });
}

bool Macro::accept(bool success)
{
    // With results true, false, true an atomic sequence runs all three and completes with false; a
    // non-atomic one ends at the second.
    _allSucceeded = _allSucceeded && success;
    if (!success && !_atomic) {
        complete(false);
        return false;
    }
    return true;
}
