#pragma once

#include <QString>
#include <QVariant>
#include <QHash>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Hands out one shared instance of each mapped type, created on first request,
// and named values. A type is built with `T(Injector&)` when it has such a
// constructor (that is how services receive their collaborators), else with
// `T()`. Instances are destroyed in the reverse order of their creation.
class Injector
{
public:
    Injector() = default;
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    template <class T> void mapSingleton() { mapSingletonOf<T, T>(); }

    // Asking for Abstract yields the one instance of Concrete.
    template <class Abstract, class Concrete> void mapSingletonOf()
    {
        static_assert(std::is_base_of_v<Abstract, Concrete>);
        _factories[typeid(Abstract)] = [](Injector& injector) -> std::shared_ptr<void> {
            std::shared_ptr<Concrete> concrete;
            if constexpr (std::is_constructible_v<Concrete, Injector&>)
                concrete = std::make_shared<Concrete>(injector);
            else
                concrete = std::make_shared<Concrete>();
            return std::shared_ptr<Abstract>(concrete, static_cast<Abstract*>(concrete.get()));
        };
    }

    // Maps an instance made elsewhere; the injector shares its ownership.
    template <class T> void mapValue(std::shared_ptr<T> instance)
    {
        _factories.erase(typeid(T));
        _instances[typeid(T)] = instance;
        _creationOrder.push_back(instance);
    }

    template <class T> bool hasMapping() const
    {
        return _factories.count(typeid(T)) || _instances.count(typeid(T));
    }

    template <class T> T& get() { return *static_cast<T*>(instanceOf(typeid(T)).get()); }
    template <class T> std::shared_ptr<T> getShared() { return std::static_pointer_cast<T>(instanceOf(typeid(T))); }

    void mapNamed(const QString& name, const QVariant& value) { _named.insert(name, value); }
    QVariant named(const QString& name) const { return _named.value(name); }
    bool hasNamed(const QString& name) const { return _named.contains(name); }

private:
    using Factory = std::function<std::shared_ptr<void>(Injector&)>;
    std::shared_ptr<void> instanceOf(std::type_index type);

    std::unordered_map<std::type_index, Factory> _factories;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _instances;
    std::vector<std::shared_ptr<void>> _creationOrder;
    std::vector<std::type_index> _underConstruction;
    QHash<QString, QVariant> _named;
};
