/*
 * Creates mapped instances on demand, caches them and takes them down in reverse. A factory may
 * call back into instanceOf() for its collaborators, which therefore finish, and are recorded,
 * before the instance that needs them.
 */
#include "platform/Injector.h"

#include <algorithm>

Injector::~Injector()
{
    // The map's references go first, so that popping the list releases the injector's last ones in
    // order.
    _instances.clear();
    while (!_creationOrder.empty())
        _creationOrder.pop_back();
}

std::shared_ptr<void> Injector::instanceOf(std::type_index type)
{
    if (auto it = _instances.find(type); it != _instances.end())
        return it->second;
    auto factory = _factories.find(type);
    if (factory == _factories.end())
        throw std::logic_error(std::string("Injector has no mapping for ") + type.name());
    // If A asks for B and B asks for A, the second request for A ends here instead of recursing
    // forever.
    if (std::find(_underConstruction.begin(), _underConstruction.end(), type) != _underConstruction.end())
        throw std::logic_error(std::string("Injector found a dependency cycle at ") + type.name());
    _underConstruction.push_back(type);
    std::shared_ptr<void> instance;
    try {
        instance = factory->second(*this);
    } catch (...) {
        // Without this, a retry after a failure would be reported as a cycle.
        _underConstruction.pop_back();
        throw;
    }
    _underConstruction.pop_back();
    _instances[type] = instance;
    _creationOrder.push_back(instance);
    return instance;
}
