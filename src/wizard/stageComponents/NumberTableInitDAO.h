#pragma once

#include <QString>

// What the number table shows: three captioned rows of monthly euro amounts
// (income, expenditure, balance) at the start and at the end of the count,
// and the range of the year clock.
struct NumberTableInitDAO
{
    QString caption1, caption2, caption3;
    double numStart1 = 0, numEnd1 = 0;
    double numStart2 = 0, numEnd2 = 0;
    double numStart3 = 0, numEnd3 = 0;
    int yearStart = 0;
    int yearEnd = 0;
};
