/*
 * Parses a child's birth date and sex once, at construction, and works out the age from today's
 * date on each call.
 */
#include "quorbmath/api/ChildVO.h"

#include "quorbmath/api/Constants.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/Today.h"

#include <QJsonValue>

ChildVO::ChildVO(const QJsonValue& dateOfBirth, const QJsonValue& sex)
    : _dateOfBirth(FormatHelper::parseGermanDate(dateOfBirth, DumbDate()))
    , _sex(FormatHelper::parseSex(sex, QStringLiteral("w")))
{
}

int ChildVO::age() const
{
    if (!_dateOfBirth.valid()) {
        // max_child_age is a double, and 0 until the constants are loaded.
        return FormatHelper::cutToInt(Constants::max_child_age);
    }
    return DumbDate::diffYearsByDay(Today::today(), _dateOfBirth);
}
