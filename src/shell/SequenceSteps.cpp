/*
 * Keeps factories rather than commands, so adding a step builds nothing; prepare() leaves the list
 * unchanged, so it can serve repeated runs.
 */
#include "shell/SequenceSteps.h"

void SequenceSteps::add(int place, Factory factory, Command::NamedValues named)
{
    _steps.add(place, Step{std::move(factory), std::move(named)});
}

void SequenceSteps::addPreparation(Preparation preparation)
{
    _preparations.push_back(std::move(preparation));
}

void SequenceSteps::prepare(Injector& injector) const
{
    for (const Preparation& preparation : _preparations)
        preparation(injector);
}
