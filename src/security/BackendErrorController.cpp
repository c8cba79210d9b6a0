/*
 * Listens for backend errors on the bus, keeps those from the user-record call, and sends a
 * follow-up event for two of its status codes. Nothing is heard until init() has run.
 */
#include "security/BackendErrorController.h"

#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "security/AbstractBackendService.h"
#include "security/BackendErrorEvent.h"
#include "security/BackendService.h"

BackendErrorController::BackendErrorController(Injector& injector)
    : _bus(injector.get<EventBus>()), _backend(injector.get<AbstractBackendService>())
{
}

void BackendErrorController::init()
{
    // Dropping the old listener first keeps a repeated init() from handling each error twice.
    _listeners.clear();
    _listeners.listen(_bus, BackendErrorEvent::BACKEND_ERROR, [this](const Event& event) {
        if (const auto* error = event.as<BackendErrorEvent>())
            onBackendError(*error);
    });
}

void BackendErrorController::onBackendError(const BackendErrorEvent& event)
{
    // An error without a response is skipped, and the URL must match in full.
    const auto& response = event.response();
    if (!response || response->url != _backend.getURL(BackendService::ENDPOINT_USER_DATA))
        return;
    if (response->code == BackendResponseModel::STATUS_NOT_FOUND)
        _bus.dispatchEvent(BackendErrorEvent(BackendErrorEvent::UNKNOWN_USER));
    else if (response->code == BackendResponseModel::STATUS_PENDING_ENCRYPTION)
        _bus.dispatchEvent(BackendErrorEvent(BackendErrorEvent::PENDING_ENCRYPTION));
}
