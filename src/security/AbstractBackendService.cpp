/*
 * Gives each operation of the backend interface a body that throws std::logic_error, so a subclass
 * lacking an override still compiles and fails when that operation is called.
 */
#include "security/AbstractBackendService.h"

#include <stdexcept>

namespace {

// The noreturn mark lets getURL() end without a return value. The throw comes before any callback
// could run, so the caller gets an exception and no answer.
[[noreturn]] void notOverridden()
{
    throw std::logic_error("Method has to be overridden.");
}

}

// Virtual, so deleting a subclass through a base pointer also runs the subclass's destructor.
AbstractBackendService::~AbstractBackendService() = default;

void AbstractBackendService::init()
{
    notOverridden();
}

void AbstractBackendService::checkAvailability(AvailabilityCallback)
{
    notOverridden();
}

void AbstractBackendService::getToken(const QString&, const QString&, ResponseCallback)
{
    notOverridden();
}

void AbstractBackendService::sendPublicKey(const QString&, const QString&, const QString&, const QString&,
                                           const QString&, ResponseCallback)
{
    notOverridden();
}

void AbstractBackendService::getEncryptedData(const QString&, ResponseCallback)
{
    notOverridden();
}

void AbstractBackendService::loadUserData(ResponseCallback)
{
    notOverridden();
}

void AbstractBackendService::getStage3DAssetList(const QString&, const QString&, ResponseCallback)
{
    notOverridden();
}

void AbstractBackendService::getTimeStamp(ResponseCallback)
{
    notOverridden();
}

QString AbstractBackendService::getURL(const QString&)
{
    notOverridden();
}

void AbstractBackendService::loadMenu(ResponseCallback)
{
    notOverridden();
}
