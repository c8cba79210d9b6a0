#pragma once

#include <QtGlobal>

// The figures the family and timelapse stages show and count (monthly euro).
class TimelapseDAO
{
public:
    quint32 yearStart = 1990;
    quint32 yearEnd = 2020;
    double income_start = 2221.32;
    double income_end = 2152.56;
    double cost_start = 1930;
    double cost_end = 2316;
    double balance_start = 291.32;
    double balance_end = -163.44;

    static void clone(const TimelapseDAO& source, TimelapseDAO& target) { target = source; }
};
