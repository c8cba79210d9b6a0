#pragma once

#include "platform/Event.h"
#include "security/BackendResponseModel.h"

#include <optional>

// A failed backend call on the bus, and the two failures of the user-record
// call that get events of their own.
class BackendErrorEvent : public Event
{
public:
    static inline const QString BACKEND_ERROR = QStringLiteral("BackendErrorEvent.backendError");
    static inline const QString UNKNOWN_USER = QStringLiteral("BackendErrorEvent.unknownUser");
    static inline const QString PENDING_ENCRYPTION = QStringLiteral("BackendErrorEvent.pendingEncryption");

    explicit BackendErrorEvent(QString type, std::optional<BackendResponseModel> response = std::nullopt)
        : Event(std::move(type)), _response(std::move(response))
    {
    }
    QUORB_EVENT_CLONE(BackendErrorEvent)

    const std::optional<BackendResponseModel>& response() const { return _response; }

private:
    std::optional<BackendResponseModel> _response;
};
