#pragma once

#include "services/ProgressText.h"

#include <QStringList>

// What a read progress may hold beyond its format: the amounts a person can
// have typed, by the bounds of the employee record. A value outside them is
// left out, so that the rest of the progress still counts; each one left out
// is named in the returned lines, for the log.
class ProgressBounds
{
public:
    // Drops typed amounts that are not finite or lie outside 0 and the
    // record's largest amount (an expense's NaN, "no amount typed", stays),
    // the "typed value" selections that then have no amount to replay, and a
    // typed salary outside the same bounds.
    static QStringList keepWithinBounds(ProgressText::Content& content);

    static bool isAmount(double value);
};
