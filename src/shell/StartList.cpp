/*
 * Calls the starts in entry order; one that throws stops the rest.
 */
#include "shell/StartList.h"

void StartList::add(int place, Start start)
{
    _starts.add(place, std::move(start));
}

void StartList::run(Injector& injector) const
{
    for (const auto& entry : _starts.entries())
        entry.value(injector);
}
