/*
 * Turns the loaded constants into lookup tables, resolved prices and precomputed powers, so that
 * calculations read numbers instead of searching JSON and maps by text key. resolve() fills the
 * one shared instance from Constants, so it has to run after the constants are loaded and again
 * whenever they change. Each run raises a generation number, by which a caller that keeps a
 * derived result can tell that its tables have been replaced. Price growth products are not built
 * there but on demand, and are remembered in the same shared instance.
 */
#include "quorbmath/api/RuleTables.h"

#include "quorbmath/api/Constants.h"

#include <QJsonObject>

#include <cmath>

namespace {

// More years than lie between any birth and pension start.
constexpr int TREND_POWERS = 128;
// The annuity a capital buys is paid for twenty years.
constexpr int ANNUITY_MONTHS = 240;
constexpr double MONTHS_PER_YEAR = 12;

// The two allowance tables differ only in the column that holds the share, so the caller names it.
// A column absent from the row counts as 0.
RuleTables::Allowance allowanceOf(const Constants::Record& row, const QString& shareLabel)
{
    const auto value = [&row](const QString& label) {
        const auto it = row.find(label);
        return it == row.end() ? 0.0 : it->second;
    };
    return {value(shareLabel), value(Constants::KEY_HOECHSTBETRAG), value(Constants::KEY_ZUSCHLAG)};
}

// A missing category or key yields 0, because Qt turns an undefined value into an empty object and
// then into 0.0.
double price(const QString& category, const QString& key)
{
    return Constants::expenses.value(category).toObject().value(key).toDouble();
}

double price(const QString& category, const QString& household, const QString& key)
{
    return Constants::expenses.value(category).toObject().value(household).toObject().value(key).toDouble();
}

// The position is the household index of the price arrays: 0 to 5 are one adult with that many
// children, 6 to 11 two adults. Two adults with three children are 6 + 3 = 9. Reordering the
// entries would assign prices to the wrong household.
const QString HOUSEHOLD_KEYS[RuleTables::HOUSEHOLDS] = {
    Constants::KEY_ONE_ADULT_NO_CHILDREN,    Constants::KEY_ONE_ADULT_ONE_CHILD,
    Constants::KEY_ONE_ADULT_TWO_CHILDREN,   Constants::KEY_ONE_ADULT_THREE_CHILDREN,
    Constants::KEY_ONE_ADULT_FOUR_CHILDREN,  Constants::KEY_ONE_ADULT_FIVE_CHILDREN,
    Constants::KEY_TWO_ADULTS_NO_CHILDREN,   Constants::KEY_TWO_ADULTS_ONE_CHILD,
    Constants::KEY_TWO_ADULTS_TWO_CHILDREN,  Constants::KEY_TWO_ADULTS_THREE_CHILDREN,
    Constants::KEY_TWO_ADULTS_FOUR_CHILDREN, Constants::KEY_TWO_ADULTS_FIVE_CHILDREN,
};
const QString TRANSPORT_KEYS[RuleTables::TRANSPORT_OPTIONS] = {
    Constants::KEY_WALKING,   Constants::KEY_BICYCLE,    Constants::KEY_BUS,       Constants::KEY_MOTORCYCLE,
    Constants::KEY_SMALL_CAR, Constants::KEY_MEDIUM_CAR, Constants::KEY_LUXURY_CAR,
};
const QString PET_KEYS[RuleTables::PET_OPTIONS] = {Constants::KEY_NONE, Constants::KEY_HAMSTER, Constants::KEY_CAT,
                                                   Constants::KEY_DOG};
const QString HOUSING_KEYS[RuleTables::HOUSING_OPTIONS] = {
    Constants::KEY_RENTAL_FLAT,  Constants::KEY_OWN_FLAT,   Constants::KEY_RENTAL_TOWNHOUSE,
    Constants::KEY_OWN_TOWNHOUSE, Constants::KEY_RENTAL_HOUSE, Constants::KEY_OWN_HOUSE,
};
const QString VACATION_KEYS[RuleTables::VACATION_OPTIONS] = {Constants::KEY_NONE, Constants::KEY_CAMPING,
                                                             Constants::KEY_HOTEL, Constants::KEY_CRUISE};
// Must keep the order of RuleTables::Category: resolve() stores the factors by position here, and
// priceGrowth() reads them by the enum's value.
const QString CATEGORY_KEYS[RuleTables::CATEGORY_COUNT] = {
    Constants::KEY_TRANSPORT, Constants::KEY_FAMILY,   Constants::KEY_PET,
    Constants::KEY_HOUSING,   Constants::KEY_VACATION, Constants::KEY_ADDITIONAL,
};

RuleTables::Prices resolvePrices()
{
    RuleTables::Prices p;
    for (int i = 0; i < RuleTables::TRANSPORT_OPTIONS; ++i)
        p.transport[size_t(i)] = price(Constants::KEY_TRANSPORT, TRANSPORT_KEYS[i]);
    for (int i = 0; i < RuleTables::PET_OPTIONS; ++i)
        p.pet[size_t(i)] = price(Constants::KEY_PET, PET_KEYS[i]);
    for (int h = 0; h < RuleTables::HOUSEHOLDS; ++h) {
        const QString& household = HOUSEHOLD_KEYS[h];
        p.family[size_t(h)] = price(Constants::KEY_FAMILY, household);
        for (int i = 0; i < RuleTables::HOUSING_OPTIONS; ++i)
            p.housing[size_t(h)][size_t(i)] = price(Constants::KEY_HOUSING, household, HOUSING_KEYS[i]);
        for (int i = 0; i < RuleTables::VACATION_OPTIONS; ++i)
            p.vacation[size_t(h)][size_t(i)] = price(Constants::KEY_VACATION, household, VACATION_KEYS[i]);
    }
    return p;
}

// Turns yearly percentages into multipliers: a rate of 2.5 becomes 1.025. A year without a rate
// gets 1 and so leaves a price unchanged.
IndexedTable<double> priceFactors(const QString& category)
{
    const QJsonObject rates = Constants::statistics.value(category).toObject();
    std::map<int, double> factors;
    for (int year = Constants::STATISTICS_MIN_YEAR; year <= Constants::STATISTICS_MAX_YEAR; ++year)
        factors[year] = 1 + rates.value(QString::number(year)).toDouble() / 100;
    return IndexedTable<double>::of(factors, [](double factor) { return factor; });
}

} // namespace

RuleTables& RuleTables::instance()
{
    static RuleTables tables;
    return tables;
}

const RuleTables& RuleTables::current()
{
    return instance();
}

unsigned RuleTables::generation()
{
    return instance()._generation;
}

void RuleTables::resolve()
{
    RuleTables& t = instance();
    ++t._generation;
    // The remembered products are matched by their years alone, so those built from the previous
    // rates have to be dropped here.
    t._priceGrowth = {};
    const auto same = [](double value) { return value; };
    t.vo2004Verrentungsfaktor = IndexedTable<double>::nearestOf(
        Constants::vo2004_verrentungsfaktor, Constants::VO2004_VERRENTUNGSFAKTOR_XMIN,
        Constants::VO2004_VERRENTUNGSFAKTOR_XMAX, same);
    t.vo2002Verrentungsfaktor = IndexedTable<double>::nearestOf(
        Constants::vo2002_verrentungsfaktor, Constants::VO2002_VERRENTUNGSFAKTOR_XMIN,
        Constants::VO2002_VERRENTUNGSFAKTOR_XMAX, same);
    t.nachverzinsungsfaktor =
        IndexedTable<double>::nearestOf(Constants::nachverzinsungsfaktor, Constants::NACHVERZINSUNGSFAKTOR_XMIN,
                                        Constants::NACHVERZINSUNGSFAKTOR_XMAX, same);
    t.altersentlastungsbetrag =
        IndexedTable<Allowance>::of(Constants::altersentlastungsbetrag, [](const Constants::Record& row) {
            return allowanceOf(row, Constants::KEY_ALTERSENTLASTUNGSBETRAG);
        });
    t.versorgungsfreibetrag =
        IndexedTable<Allowance>::of(Constants::versorgungsfreibetrag, [](const Constants::Record& row) {
            return allowanceOf(row, Constants::KEY_VERSORGUNGSFREIBETRAG);
        });
    for (int c = 0; c < CATEGORY_COUNT; ++c)
        t.priceFactor[size_t(c)] = priceFactors(CATEGORY_KEYS[c]);
    t.prices = resolvePrices();
    // The yearly rate is split evenly over the months, not by a twelfth root: 0.06 gives 0.005 a
    // month, and a growth over 240 months of about 3.31.
    t.annuityMonthlyRate = Constants::zinssatz_umrechnung_kap_in_rente / MONTHS_PER_YEAR;
    t.annuityGrowth = std::pow(1 + t.annuityMonthlyRate, ANNUITY_MONTHS);
    // Emptied first because the loop appends: the position of an entry must equal its exponent,
    // also after a repeated call.
    t._trendPowers.clear();
    for (int years = 0; years < TREND_POWERS; ++years)
        t._trendPowers.push_back(std::pow(Constants::einkommenstrend, years));
}

// Looked up at each call, so a changed balance date takes effect without another resolve().
double RuleTables::averageEarningsOfBalanceYear() const
{
    return Constants::nvgdForYear(Constants::bilanzstichtag().year);
}

// Both end years count: 2024 to 2026 multiplies three factors, and a last year before the first
// gives 1. Only the latest range of each category is kept, so alternating between two ranges
// recomputes the product every time.
double RuleTables::priceGrowth(Category category, int firstYear, int lastYear) const
{
    PriceGrowth& last = _priceGrowth[size_t(category)];
    if (last.valid && last.firstYear == firstYear && last.lastYear == lastYear)
        return last.product;
    const IndexedTable<double>& factors = priceFactor[size_t(category)];
    double product = 1;
    for (int year = firstYear; year <= lastYear; ++year)
        product *= factors.at(year);
    last = {firstYear, lastYear, product, true};
    return product;
}

// Exponents outside the table, negative ones included, are computed directly. A negative one takes
// the trend out again: with a trend of 1.02, -1 gives about 0.98.
double RuleTables::trendPower(int years) const
{
    if (years >= 0 && years < int(_trendPowers.size()))
        return _trendPowers[size_t(years)];
    return std::pow(Constants::einkommenstrend, years);
}
