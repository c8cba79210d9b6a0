#pragma once

#include <QString>
#include <QStringList>

// The ids of one resource kind, in the order of the brand's main file. The
// generated catalogue R derives one class per kind from this and adds a
// constant member per resource name.
class ResourceCatalogue
{
public:
    const QString& prefix() const { return _prefix; }
    const QStringList& names() const { return _names; }
    QStringList ids() const;
    bool contains(const QString& name) const { return _names.contains(name); }
    // The id of a name known only at run time; empty for a name that is not
    // in the catalogue (a lookup of it then fails loudly).
    QString idOf(const QString& name) const;

protected:
    ResourceCatalogue(QString prefix, QStringList names);
    QString id(qsizetype index) const { return _prefix + _names.at(index); }

private:
    QString _prefix;
    QStringList _names;
};
