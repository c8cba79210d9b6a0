#pragma once

#include "quorbmath/helpers/DumbDate.h"

#include <QString>

class QJsonValue;

// One child of the employee record. The age follows the calendar: it is
// worked out against today at every read.
class ChildVO
{
public:
    // The record's "ChildDateOfBirth" and "ChildSex" (default "w").
    ChildVO(const QJsonValue& dateOfBirth, const QJsonValue& sex);

    DumbDate dateOfBirth() const { return _dateOfBirth; }
    QString sex() const { return _sex; }
    // Completed years to today; MAX_CHILD_AGE without a valid birth date.
    int age() const;

private:
    DumbDate _dateOfBirth;
    QString _sex;
};
