/*
 * Keeps screens, bars and panels in three separate lists, each in the order of adding, and takes
 * over the factories without calling them.
 */
#include "shell/ScreenTable.h"

#include "platform/DisplayObject.h"

void ScreenTable::addScreen(std::vector<quint32> targetIds, Factory create)
{
    _screens.push_back({std::move(targetIds), std::move(create)});
}

void ScreenTable::addBar(Factory create)
{
    _bars.push_back(std::move(create));
}

void ScreenTable::addPanel(quint32 targetId, Factory create)
{
    _panels.push_back({targetId, std::move(create)});
}
