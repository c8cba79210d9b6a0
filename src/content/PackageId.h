#pragma once

#include <QJsonValue>
#include <QString>

// File ids of the package lists are texts or numbers; the sync compares and
// stores them as their text, numbers without a fraction written as integers.
namespace PackageId {
QString of(const QJsonValue& id);
}
