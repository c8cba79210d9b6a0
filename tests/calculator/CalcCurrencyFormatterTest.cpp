/*
 * Compares the euro texts of two formatting functions with tables of expected strings, and each
 * failure names its amount. numberToEuro keeps two decimals and numberToEuroWithoutComma keeps
 * none. Both cut surplus digits instead of rounding, group thousands with points and answer NaN
 * with an empty text.
 */
#include "calculator/CalcCurrencyFormatter.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(CalcCurrencyFormatter, TwoCutDecimalsGroupedWholePartAndEuroSuffix)
{
    // 12345.678 gives 12.345,67 and 1234.999 gives 1.234,99, so nothing past the second decimal
    // rounds up. Negative zero must not show a minus sign.
    const struct
    {
        double amount;
        const char* text;
    } cases[] = {{0, "0,00 €"},           {999, "999,00 €"},         {1000, "1.000,00 €"},
                 {1234567, "1.234.567,00 €"}, {-250, "-250,00 €"},    {12345.678, "12.345,67 €"},
                 {0.05, "0,05 €"},        {0.5, "0,50 €"},           {1234.5, "1.234,50 €"},
                 {12345.5, "12.345,50 €"}, {-1234, "-1.234,00 €"},    {-0.0, "0,00 €"},
                 {1234.999, "1.234,99 €"}};
    for (const auto& c : cases)
        EXPECT_EQ(CalcCurrencyFormatter::numberToEuro(c.amount), QString::fromUtf8(c.text)) << c.amount;
}

TEST(CalcCurrencyFormatter, WholeEurosDropTheFraction)
{
    // Rounding would turn 99.9 into 100; the cut leaves 99.
    const struct
    {
        double amount;
        const char* text;
    } cases[] = {{375, "375 €"}, {1500, "1.500 €"}, {-20, "-20 €"}, {99.9, "99 €"}, {1234567.8, "1.234.567 €"}};
    for (const auto& c : cases)
        EXPECT_EQ(CalcCurrencyFormatter::numberToEuroWithoutComma(c.amount), QString::fromUtf8(c.text)) << c.amount;
}

TEST(CalcCurrencyFormatter, NotANumberIsTheEmptyText)
{
    // QString() compares equal to any empty string, so null and empty results both pass.
    EXPECT_EQ(CalcCurrencyFormatter::numberToEuro(NaN), QString());
    EXPECT_EQ(CalcCurrencyFormatter::numberToEuroWithoutComma(NaN), QString());
}

} // namespace
