#pragma once

#include <QHash>
#include <QString>

// The logged-in user's values for the placeholders of the video texts: from
// the placeholder ("@" + name + "@") to the value's text.
class ReplacementMapModel
{
public:
    const QHash<QString, QString>& map() const { return _map; }
    void setValue(const QString& placeholder, const QString& value) { _map.insert(placeholder, value); }
    void clear() { _map.clear(); }

private:
    QHash<QString, QString> _map;
};
