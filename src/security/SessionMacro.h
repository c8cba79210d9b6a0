#pragma once

#include "platform/Macro.h"

#include <QString>
#include <functional>
#include <memory>

class Event;

// A session sequence: its steps, and the response it sends on the bus when
// it ends. A null response type sends nothing. Sending is the last thing the
// sequence does: a listener of the response may release the finished
// sequence.
class SessionMacro : public Macro
{
protected:
    void respondWith(const QString& successType, const QString& failureType);

    // A step whose result the sequence also wants to know itself.
    template <class C> void addObservedCommand(std::function<void(bool success)> observer)
    {
        addStep([observer = std::move(observer)] {
            auto command = std::make_unique<C>();
            command->addCompletionListener(observer);
            return command;
        });
    }

    virtual void beforeResponse(bool success) { Q_UNUSED(success); }
    // An event sent right after the response, or none.
    virtual std::unique_ptr<Event> eventAfterResponse(bool success) const;
};
