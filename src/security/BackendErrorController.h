#pragma once

#include "platform/ListenerScope.h"

class AbstractBackendService;
class BackendErrorEvent;
class EventBus;
class Injector;

// Turns two failures of the user-record call into events of their own: 404
// (the backend no longer knows the user) and 418 (the record is not yet
// encrypted for the user's new key). Every other failure is left alone.
class BackendErrorController
{
public:
    explicit BackendErrorController(Injector& injector);

    void init();

private:
    void onBackendError(const BackendErrorEvent& event);

    EventBus& _bus;
    AbstractBackendService& _backend;
    ListenerScope _listeners;
};
