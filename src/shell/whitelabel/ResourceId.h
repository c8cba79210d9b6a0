#pragma once

#include <QString>

// A resource id split into its kind prefix and resource name. The prefix runs
// up to and including the first "@" + word characters + "/" (with whatever
// stands before it); an id without such a run is all prefix, with an empty
// name. "@colors/calcSelectColor" gives "@colors/" and "calcSelectColor".
class ResourceId
{
public:
    static ResourceId parse(const QString& id);

    const QString& prefix() const { return _prefix; }
    const QString& name() const { return _name; }

private:
    ResourceId(QString prefix, QString name) : _prefix(std::move(prefix)), _name(std::move(name)) {}

    QString _prefix;
    QString _name;
};
