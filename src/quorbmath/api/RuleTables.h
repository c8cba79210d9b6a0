#pragma once

#include "quorbmath/api/IndexedTable.h"

#include <array>
#include <vector>

// The loaded constants resolved for the calculations that run in yearly
// loops and on every recompute: the keyed tables indexed by year or age, the
// allowance rows as numbers, the expense prices by option index and the
// income-trend powers. Built by Constants::init from the fields it has just
// filled (resolve), so they always agree with them; reading them allocates
// nothing and compares no texts.
class RuleTables
{
public:
    // Categories of the yearly price increases, in the order of the
    // "statistics" section check.
    enum Category { TRANSPORT, FAMILY, PET, HOUSING, VACATION, ADDITIONAL, CATEGORY_COUNT };

    // One row of an allowance table (old-age relief or pension allowance):
    // the share, its cap and the surcharge (0 where the table has none).
    struct Allowance
    {
        double share = 0;
        double cap = 0;
        double surcharge = 0;
    };

    // Option counts of the price tables; households are indexed
    // 6 x (adults - 1) + children.
    static constexpr int TRANSPORT_OPTIONS = 7;
    static constexpr int PET_OPTIONS = 4;
    static constexpr int HOUSEHOLDS = 12;
    static constexpr int HOUSING_OPTIONS = 6;
    static constexpr int VACATION_OPTIONS = 4;

    struct Prices
    {
        std::array<double, TRANSPORT_OPTIONS> transport{};
        std::array<double, PET_OPTIONS> pet{};
        std::array<double, HOUSEHOLDS> family{};
        std::array<std::array<double, HOUSING_OPTIONS>, HOUSEHOLDS> housing{};
        std::array<std::array<double, VACATION_OPTIONS>, HOUSEHOLDS> vacation{};
    };

    static void resolve();
    static const RuleTables& current();
    // Counts the resolves, so that a result kept from the tables can tell
    // whether they have changed since.
    static unsigned generation();

    // Annuity factors in percent by age, clamped to the loader's ranges.
    IndexedTable<double> vo2004Verrentungsfaktor;
    IndexedTable<double> vo2002Verrentungsfaktor;
    // Interest factor by birth year, clamped to 1946 to 1964.
    IndexedTable<double> nachverzinsungsfaktor;
    // By the year of the pension start; years outside take the nearest row.
    IndexedTable<Allowance> altersentlastungsbetrag;
    IndexedTable<Allowance> versorgungsfreibetrag;
    // 1 + the category's yearly price increase / 100, by year (2023 to 2080).
    std::array<IndexedTable<double>, CATEGORY_COUNT> priceFactor;
    Prices prices;
    // Monthly rate and its growth over the 240 months of the annuity that a
    // capital buys.
    double annuityMonthlyRate = 0;
    double annuityGrowth = 0;

    // Average yearly earnings of the balance-sheet year (nvgdForYear), for
    // today's year.
    double averageEarningsOfBalanceYear() const;

    // The income trend to the power of whole years, exactly as std::pow
    // gives it.
    double trendPower(int years) const;

    // The product of the category's yearly price factors of the years
    // firstYear to lastYear, multiplied in year order (1 for no year). All
    // of a user's prices grow over the same years, so each category keeps
    // its last range and product.
    double priceGrowth(Category category, int firstYear, int lastYear) const;

private:
    struct PriceGrowth
    {
        int firstYear = 0;
        int lastYear = 0;
        double product = 0;
        bool valid = false;
    };

    static RuleTables& instance();

    std::vector<double> _trendPowers;
    unsigned _generation = 0;
    mutable std::array<PriceGrowth, CATEGORY_COUNT> _priceGrowth{};
};
