#pragma once

#include "platform/Injector.h"
#include "shell/PlacedList.h"

#include <functional>

// What the boot's first step starts at one moment, each at a place that the
// step names: the services before the brand's resources load, the
// controllers after.
class StartList
{
public:
    using Start = std::function<void(Injector&)>;

    void add(int place, Start start);
    // Starts the injector's single T by its init().
    template <class T> void addInit(int place)
    {
        add(place, [](Injector& injector) { injector.get<T>().init(); });
    }
    void run(Injector& injector) const;

private:
    PlacedList<Start> _starts;
};
