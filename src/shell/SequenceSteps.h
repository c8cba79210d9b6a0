#pragma once

#include "platform/Command.h"
#include "shell/PlacedList.h"

#include <functional>
#include <memory>

class Injector;

// The steps of one command sequence as the subsystems add them: each step at
// a place that the sequence names (its step table), created only when its
// turn comes. Preparations run when the sequence is created, before its
// first step.
class SequenceSteps
{
public:
    using Factory = std::function<std::unique_ptr<Command>()>;
    using Preparation = std::function<void(Injector&)>;

    struct Step
    {
        Factory factory;
        Command::NamedValues named;
    };

    template <class C> void add(int place, Command::NamedValues named = {})
    {
        add(place, [] { return std::make_unique<C>(); }, std::move(named));
    }
    void add(int place, Factory factory, Command::NamedValues named = {});
    void addPreparation(Preparation preparation);

    const std::vector<PlacedList<Step>::Entry>& steps() const { return _steps.entries(); }
    void prepare(Injector& injector) const;

private:
    PlacedList<Step> _steps;
    std::vector<Preparation> _preparations;
};
