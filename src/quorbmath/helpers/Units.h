#pragma once

// The units the pension formulas convert between: monthly and yearly
// amounts, and percentages and fractions.
struct Units
{
    Units() = delete;

    static constexpr double MONTHS_PER_YEAR = 12;
    static constexpr double PERCENT = 100;
};
