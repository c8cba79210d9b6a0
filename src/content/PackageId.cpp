/*
 * Gives an id one text form, so that 42 and "42" compare as equal.
 */
#include "content/PackageId.h"

#include <cmath>

QString PackageId::of(const QJsonValue& id)
{
    if (id.isString())
        return id.toString();
    if (id.isDouble()) {
        const double number = id.toDouble();
        // Below this bound a double holds whole numbers exactly and fits qint64, so the cast loses
        // nothing.
        if (std::trunc(number) == number && std::abs(number) < 9.0e15)
            return QString::number(qint64(number));
        // Seventeen significant digits keep distinct doubles distinct as text.
        return QString::number(number, 'g', 17);
    }
    return QString();
}
