/*
 * Computes on plain year, month and day fields without forcing them into range. Comparisons and
 * differences read the fields directly, while setByDate and toDate convert from and to QDate. For
 * a count of days, diffDays steps a copy of the higher date down towards the lower one, taking
 * month lengths from daysInMonth.
 */
#include "quorbmath/helpers/DumbDate.h"

#include <QDate>

DumbDate::DumbDate(int theyear, int themonth, int theday)
    : year(theyear)
    , month(themonth)
    , day(theday)
{
}

bool DumbDate::valid() const
{
    return month >= 1 && day >= 1;
}

void DumbDate::invalidate()
{
    setByYMD(0, 0, 0);
}

void DumbDate::setByYMD(int theyear, int themonth, int theday)
{
    year = theyear;
    month = themonth;
    day = theday;
}

void DumbDate::setByDate(const QDate& date)
{
    if (!date.isValid()) {
        invalidate();
        return;
    }
    setByYMD(date.year(), date.month(), date.day());
}

QDate DumbDate::toDate() const
{
    if (!valid()) {
        return {};
    }
    // QDate(2001, 2, 31) would be invalid; going from 1 January to 1 February and then adding 30
    // days reaches 3 March instead.
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

bool DumbDate::equals(const DumbDate& o) const
{
    return year == o.year && month == o.month && day == o.day;
}

DumbDate DumbDate::copy() const
{
    return *this;
}

bool DumbDate::isLaterThan(const DumbDate& o) const
{
    if (year != o.year) {
        return year > o.year;
    }
    if (month != o.month) {
        return month > o.month;
    }
    return day > o.day;
}

QString DumbDate::toString() const
{
    return QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day);
}

int DumbDate::diffDays(const DumbDate& high, const DumbDate& low)
{
    // For 2024-3-7 and 2023-12-20, month 3 becomes month 15 of 2023, February and January add 29 +
    // 31, and the days add 7 + 31 - 20 = 18, in all 78.
    DumbDate walk = high;
    int days = 0;
    while (walk.year > low.year + 1) {
        walk.year -= 1;
        days += (walk.year % 4 == 0) ? 366 : 365;
    }
    if (walk.year > low.year) {
        // Months 13 to 24 now stand for the months of the following year.
        walk.month += 12;
        walk.year -= 1;
    }
    while (walk.month > low.month + 1) {
        walk.month -= 1;
        // Month 12 gives index 0 and a year one too high; that does no harm, since December has 31
        // days in every year.
        days += daysInMonth(walk.year + walk.month / 12, walk.month % 12);
    }
    if (walk.month > low.month) {
        walk.month -= 1;
        walk.day += daysInMonth(walk.year, walk.month);
    }
    return days + walk.day - low.day;
}

int DumbDate::diffYearsByDay(const DumbDate& high, const DumbDate& low)
{
    int years = high.year - low.year;
    int months = high.month - low.month;
    const int days = high.day - low.day;
    // From 1960-3-8 to 2025-3-7 the day borrows a month and the month then borrows a year, so 65
    // becomes 64.
    if (days < 0) {
        months -= 1;
    }
    if (months < 0) {
        years -= 1;
    }
    return years;
}

int DumbDate::daysInMonth(int year, int month)
{
    switch (month) {
    case 0:
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return (year % 4 == 0) ? 29 : 28;
    default:
        return 0;
    }
}
