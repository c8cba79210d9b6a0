#include "security/SessionMacro.h"

#include "shell/SecurityEvent.h"

void SessionMacro::respondWith(const QString& successType, const QString& failureType)
{
    addCompletionListener([this, successType, failureType](bool success) {
        beforeResponse(success);
        const QString& type = success ? successType : failureType;
        if (!type.isNull())
            dispatch(SecurityEvent(type));
        afterResponse(success);
    });
}
