/*
 * Stores completion listeners and calls them in the order added at the first complete(); one added
 * after that is not called.
 */
#include "platform/AsyncCommand.h"

void AsyncCommand::addCompletionListener(std::function<void(bool)> listener)
{
    _listeners.push_back(std::move(listener));
}

void AsyncCommand::addCompletionListener(std::function<void()> listener)
{
    _listeners.push_back([listener = std::move(listener)](bool) { listener(); });
}

void AsyncCommand::complete(bool success)
{
    if (_completed)
        return;
    // Set before the listeners run, so a nested complete() returns at once.
    _completed = true;
    _success = success;
    // Listeners may destroy their interest in this command; iterate a copy.
    const auto listeners = _listeners;
    for (const auto& listener : listeners)
        listener(success);
}
