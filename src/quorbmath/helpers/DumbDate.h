#pragma once

#include <QString>

class QDate;

// A plain calendar date of year, month and day. Every date, age and service
// period of the pension library is computed on it; it becomes a QDate only at
// the library's edges.
//
// Nothing keeps the fields in range: callers may leave a month above 12 for a
// moment while they shift a date, month 0 sorts before January, and day 31 of
// month 2 is a valid DumbDate. A date is valid when month and day are at
// least 1; the invalid date is 0-0-0.
class DumbDate
{
public:
    DumbDate(int theyear = 0, int themonth = 0, int theday = 0);

    int year;
    int month;
    int day;

    bool valid() const;
    void invalidate();
    void setByYMD(int theyear, int themonth, int theday);
    // Takes year, month and day of a calendar date; a null or invalid QDate
    // makes this date invalid.
    void setByDate(const QDate& date);
    // The calendar date of the fields, out-of-range days and months rolled
    // over (day 31 of month 2 of 2001 is 3 March 2001); invalid for the
    // invalid date.
    QDate toDate() const;

    bool equals(const DumbDate& o) const;
    DumbDate copy() const;
    bool isLaterThan(const DumbDate& o) const;
    // "year-month-day" without leading zeros, e.g. 2025-3-7; 0-0-0 when invalid.
    QString toString() const;

    // Days from low to high. Whole years are stepped at 365 days plus one
    // when the lower year of the step is divisible by 4, so the count may be
    // one day off across years; month and day steps are exact. A high date in
    // an earlier year than low gives a count within the year, possibly
    // negative.
    static int diffDays(const DumbDate& high, const DumbDate& low);
    // Completed years from low to high; the anniversary itself counts.
    static int diffYearsByDay(const DumbDate& high, const DumbDate& low);
    // Month 0 is the December before; every year divisible by 4 is a leap
    // year; 0 for month numbers outside 0 to 12.
    static int daysInMonth(int year, int month);

    bool operator==(const DumbDate& o) const { return equals(o); }
};
