/*
 * Joins the kind's prefix to its names; ids() keeps their order and duplicates, so both lists
 * match index by index.
 */
#include "shell/whitelabel/ResourceCatalogue.h"

ResourceCatalogue::ResourceCatalogue(QString prefix, QStringList names)
    : _prefix(std::move(prefix)), _names(std::move(names))
{
}

QStringList ResourceCatalogue::ids() const
{
    QStringList result;
    result.reserve(_names.size());
    for (const QString& name : _names)
        result << _prefix + name;
    return result;
}

QString ResourceCatalogue::idOf(const QString& name) const
{
    return contains(name) ? _prefix + name : QString();
}
