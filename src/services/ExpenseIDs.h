#pragma once

#include <QtGlobal>

// The ids through which callers address the pension service's expenses and
// incomes, and the option values of each expense category.
struct ExpenseIDs
{
    ExpenseIDs() = delete;

    // "NULL" itself is taken by the C macro: the selection recorded while a
    // typed value is in force.
    static constexpr qint32 NULL_ID = -1;

    static constexpr qint32 ID_ADDITIONAL_INCOME = 0;
    static constexpr qint32 ID_PET = 1;
    static constexpr qint32 ID_VACATION = 2;
    static constexpr qint32 ID_HOUSING = 3;
    static constexpr qint32 ID_FAMILY = 4;
    static constexpr qint32 ID_TRANSPORT = 5;
    static constexpr qint32 ID_PARTNER = 6;
    static constexpr qint32 ID_CHILDREN = 7;
    static constexpr qint32 ID_PARTNER_FEMALE = 8;
    static constexpr qint32 ID_INCOME_STATUTORY_PENSION = 9;
    static constexpr qint32 ID_INCOME_OCCUPATIONAL_PENSION = 10;
    static constexpr qint32 ID_INCOME_DEFERRED_COMPENSATION_CURRENT = 11;
    static constexpr qint32 ID_INCOME_DEFERRED_COMPENSATION_FUTURE = 12;
    static constexpr qint32 ID_INCOME_ADDITIONAL_MONTHLY_PENSION = 13;
    static constexpr qint32 ID_INCOME_CAPTIAL_SERVICES = 14;
    static constexpr qint32 ID_INCOME_SALARY = 15;
    static constexpr qint32 ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM = 16;
    static constexpr qint32 ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM = 17;
    static constexpr qint32 ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM_TWO = 18;
    static constexpr qint32 ID_INCOME_CAPITAL_CHANGE_CURRENT = 19;
    static constexpr qint32 ID_INCOME_CAPITAL_CHANGE_FUTURE = 20;

    static constexpr qint32 PET_NO_PET = 0;
    static constexpr qint32 PET_SMALL = 1;
    static constexpr qint32 PET_MIDDLE = 2;
    static constexpr qint32 PET_BIG = 3;

    static constexpr qint32 VACATION_NONE = 0;
    static constexpr qint32 VACATION_LOW_BUDGET = 1;
    static constexpr qint32 VACATION_MODERATE = 2;
    static constexpr qint32 VACATION_EXPENSIVE = 3;

    // 10 x size (1 flat, 2 townhouse, 3 single house), plus 1 when owned.
    static constexpr qint32 HOUSING_FLAT_RENTED = 10;
    static constexpr qint32 HOUSING_FLAT_OWNED = 11;
    static constexpr qint32 HOUSING_TOWNHOUSE_RENTED = 20;
    static constexpr qint32 HOUSING_TOWNHOUSE_OWNED = 21;
    static constexpr qint32 HOUSING_SINGLE_HOUSE_RENTED = 30;
    static constexpr qint32 HOUSING_SINGLE_HOUSE_OWNED = 31;

    static constexpr qint32 TRANSPORT_PEDESTRIAN = 0;
    static constexpr qint32 TRANSPORT_BICYCLE = 1;
    static constexpr qint32 TRANSPORT_BUS = 2;
    static constexpr qint32 TRANSPORT_MOTORBIKE = 3;
    static constexpr qint32 TRANSPORT_CAR_SMALL_BUDGET = 4;
    static constexpr qint32 TRANSPORT_CAR_MODERATE = 5;
    static constexpr qint32 TRANSPORT_CAR_EXPENSIVE = 6;

    // Numbers of adults, as the partner share of the family cost is priced.
    static constexpr qint32 PARTNER_NO = 1;
    static constexpr qint32 PARTNER_YES = 2;
};
