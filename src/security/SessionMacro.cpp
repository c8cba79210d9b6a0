#include "security/SessionMacro.h"

#include "platform/EventBus.h"
#include "shell/SecurityEvent.h"

void SessionMacro::respondWith(const QString& successType, const QString& failureType)
{
    addCompletionListener([this, successType, failureType](bool success) {
        beforeResponse(success);
        const QString& type = success ? successType : failureType;
        std::unique_ptr<Event> response = type.isNull() ? nullptr : std::make_unique<SecurityEvent>(type);
        const std::unique_ptr<Event> followUp = eventAfterResponse(success);
        EventBus& bus = this->bus();
        if (response)
            bus.dispatchEvent(*response);
        if (followUp)
            bus.dispatchEvent(*followUp);
    });
}

std::unique_ptr<Event> SessionMacro::eventAfterResponse(bool) const
{
    return nullptr;
}
