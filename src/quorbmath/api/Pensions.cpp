/*
 * Turns one employee's record into a monthly gross and net pension in euros. The constructor fixes
 * the statutory pension, by estimate or from the record, and then has the formula of the
 * employee's company plan replace the recorded first claim. From there the gross is summed on
 * request from the stored claims, the deferred compensation and the converted capital, and the net
 * takes tax, health and care contributions off that gross. Formulas work at today's income level
 * and raise their result by the income trend to the pension start; the tax side takes the trend
 * out again. The constants must be loaded before an object is built.
 */
#include "quorbmath/api/Pensions.h"

#include "quorbmath/api/Constants.h"
#include "quorbmath/api/MasterData.h"
#include "quorbmath/api/RuleTables.h"
#include "quorbmath/helpers/DumbDate.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/Today.h"
#include "quorbmath/helpers/Units.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double MONTHS = Units::MONTHS_PER_YEAR;
constexpr double PERCENT = Units::PERCENT;

// Statutory estimate: the income ratio (to the average earnings) from which
// the estimated start of contributions, an age, applies; below the last
// ratio contributions start at 18.
struct StartOfPayment
{
    // The comparison is strict, so a ratio of exactly 1.7 falls through to the next row.
    double ratioAbove;
    int age;
};
// The rows must stay in falling order of ratio, because the search stops at the first one that
// matches.
constexpr StartOfPayment START_OF_PAYMENT[] = {{1.7, 24}, {1.5, 23}, {1.3, 22}, {1.1, 21}, {0.7, 20}, {0.4, 19}};
constexpr int EARLIEST_START_OF_PAYMENT = 18;
// Past earnings points: a base per paid year plus a share of the income
// ratio up to 90 % of the ceiling.
constexpr double PAST_POINTS_BASE = 0.0831;
constexpr double PAST_POINTS_SHARE = 0.7748;
constexpr double CAPPED_CEILING_SHARE = 0.9;
// Fewer insured years than this give no statutory pension.
constexpr int MINIMUM_INSURED_YEARS = 5;
// The miners' insurance counts four earnings points for three.
constexpr double MINERS_POINTS = 4;
constexpr double MINERS_POINTS_PER = 3;

// Company plans: service years count up to this many, the tables of the
// plan of 09.02.1989 from the first of these.
constexpr int MAX_SERVICE_YEARS = 35;
constexpr int MIN_SERVICE_YEARS = 10;
// Plan of 09.02.1989: the limit falls by half a percent for each year that
// the service up to 1986 stays short of ten years; the limit applies to
// thirteen monthly incomes spread over twelve.
constexpr double LIMIT_REDUCTION_PER_MISSING_YEAR = 0.5;
// This is 13 / 12, so a limit of 60 percent on an income of 3000 is 1950, not 1800.
constexpr double THIRTEEN_INCOMES_PER_TWELVE = 1.0833333333333333;
// Changed plan: an entry before June counts from the year before; outside
// the table's entry years the total is limited to 95 % of the income.
constexpr int ENTRY_YEAR_MONTH = 6;
constexpr double DEFAULT_LIMIT_PERCENT = 95;
// New plan: percent of the income per service year, and above 80 % of the
// ceiling a further percent of the income beyond it.
constexpr double NEW_PLAN_PERCENT_PER_YEAR = 0.7;
constexpr double NEW_PLAN_EXTRA_PERCENT_PER_YEAR = 1.1;
constexpr double NEW_PLAN_EXTRA_FROM_CEILING_SHARE = 0.8;
// Plan of 2003: yearly contribution shares of the income above and below the ceiling.
constexpr double VO2003_SHARE_ABOVE_CEILING = 0.1;
constexpr double VO2003_SHARE_BELOW_CEILING = 0.02;

// Conversion bounds of the plan of 2002: at least 1/160 of the reference
// value, on a grid of 5 euros; at most 4 % of the pension ceiling.
constexpr double VO2002_MINIMUM_REFERENCE_DIVISOR = 160;
constexpr double VO2002_AMOUNT_GRID = 5;
constexpr double VO2002_MAXIMUM_CEILING_SHARE = 0.04;

// Net pension: other pensions are taxable only from 65 on, the company
// pensions get the pension allowance only above 63.
constexpr int TAXED_OTHER_PENSION_AGE = 65;
constexpr int PENSION_ALLOWANCE_AFTER_AGE = 63;
// The contribution lump sum is at least 12 % of its base; couples have two
// special-expense lump sums.
constexpr double COUPLE_LUMP_SUMS = 2;
constexpr double MINIMUM_LUMP_SUM_SHARE = 0.12;
// Health insurance of the other pensions: a yearly allowance of 1/20 of the
// average earnings rounded up to whole 420 euros; below it half the amount
// counts, above it the amount less half the allowance.
constexpr double KV_ALLOWANCE_ROUNDING = 420;
constexpr double KV_ALLOWANCE_DIVISOR = 20;
constexpr double KV_BELOW_ALLOWANCE_SHARE = 0.5;

} // namespace

// Only an exact match counts. A code that is not in the table gives OTHER, for which no formula
// runs and the first claim stays as the record states it.
Pensions::Plan Pensions::planOf(const QString& code)
{
    static const std::pair<const char16_t*, Plan> plans[] = {
        {u"9005", Plan::VL_19_12_89}, {u"9004", Plan::VL_09_02_89}, {u"9103", Plan::GEAENDERT},
        {u"9104", Plan::NEU},         {u"9400", Plan::VO2003},      {u"9302", Plan::VO2000},
        {u"9211", Plan::UNTRENDED},
    };
    for (const auto& [text, plan] : plans) {
        if (code == QStringView(text)) {
            return plan;
        }
    }
    return Plan::OTHER;
}

namespace {

// The day is carried over unchanged, so the result need not be a real calendar day. The callers
// here read only its year and month.
DumbDate getNextMonth(const DumbDate& date)
{
    DumbDate next = date;
    next.month += 1;
    if (next.month > 12) {
        next.month = 1;
        next.year += 1;
    }
    return next;
}

// Months a calendar year contributes between two dates: the first year
// counts from firstMonthBase minus the start month, the last year up to the
// month before the end month.
int monthsInYear(int year, const DumbDate& from, const DumbDate& to, int firstMonthBase)
{
    // The end month is never counted, so two spans that share a boundary month join without a gap
    // or an overlap. From March 2024 to February 2026 with base 13 the years give 10, 12 and 1,
    // together 23 months; base 12 gives 22. Within a single year the base plays no part.
    const bool first = year == from.year;
    const bool last = year == to.year;
    if (first && last) {
        return to.month - from.month;
    }
    if (first) {
        return firstMonthBase - from.month;
    }
    if (last) {
        return to.month - 1;
    }
    return 12;
}

// The first year of a sum counts the months from the start month up to
// this base: the statement month itself counts (12) or the month after it
// is the first paid (13).
constexpr int FIRST_YEAR_MONTHS_FROM_STATEMENT = 12;
constexpr int FIRST_YEAR_MONTHS_FROM_NEXT_MONTH = 13;

int cut(double value)
{
    return FormatHelper::cutToInt(value);
}

} // namespace

// The order matters: two of the plan formulas read the statutory pension, so it is set first. The
// recorded claims are stored before the recalculation, because that step overwrites the first
// claim only for some plans.
Pensions::Pensions(const MasterData& masterData)
    : Income(masterData)
    , _plan(planOf(masterData.firstClaimCode()))
{
    // A value other than 0 in the record is taken as the statutory pension as it stands, without
    // adding the trend; 0 asks for the estimate.
    _svPension = masterData.approxMethod() != 0 ? masterData.approxMethod() : approximatedSvPension();
    _additionalPensionMonthly = 0;
    _additionalInvestmentAsPension = 0;
    // The field has two units. It is a monthly amount in the deferred-compensation sum, but a
    // yearly payment when isKapitalWandler is set, so the recorded dcAmount is not used as its
    // start value then.
    _onwardWandlung = masterData.isKapitalWandler ? 0 : masterData.dcAmount();
    _previousKapitalWandlungAsPension = getPensionFromInvestment(masterData.kapitalAusBisherigerWandlung());
    _firstClaimAmount = masterData.firstClaimAmountInitial();
    _secClaimAmount = masterData.secClaimAmountInitial();
    _secClaimAmountTwo = masterData.secClaimAmountTwoInitial();
    recalculateBetriebsrente();
}

void Pensions::setSvPension(double value)
{
    _svPension = value;
    // Without this the company pension would still be offset against the old statutory pension.
    // For the other plans the first claim stays untouched.
    if (quorbDependsOnSvPension()) {
        recalculateBetriebsrente();
    }
}

// --- income trend and annuities ---------------------------------------------

int Pensions::yearsTillPension() const
{
    // Calendar years are subtracted and months ignored: from December 2030 to a start in January
    // 2031 counts as one year. A start in the past counts as 0.
    return std::max(masterData().regelRentenbeginnDumbDate().year - Today::today().year, 0);
}

// Lifts an amount from today's income level to that of the pension start year. Apply it once per
// amount, since a second call would add the trend again.
double Pensions::addEinkommenstrend(double value) const
{
    return value * RuleTables::current().trendPower(yearsTillPension());
}

// Exact counterpart of addEinkommenstrend, using the same number of years, so amounts at pension
// start can be compared with today's incomes, ceilings and tax brackets.
double Pensions::removeEinkommenstrend(double value) const
{
    return value / RuleTables::current().trendPower(yearsTillPension());
}

double Pensions::getPensionFromInvestment(double capital)
{
    const RuleTables& tables = RuleTables::current();
    const double i = tables.annuityMonthlyRate;
    const double q = tables.annuityGrowth;
    return capital * i * q / (q - 1);
}

// --- statutory pension estimate ---------------------------------------------

int Pensions::estimateStartOfPayment(double ratio)
{
    // A ratio of 1.2 fails the rows for 1.7, 1.5 and 1.3 and matches 1.1, so contributions are
    // taken to start at 21.
    for (const StartOfPayment& start : START_OF_PAYMENT) {
        if (ratio > start.ratioAbove) {
            return start.age;
        }
    }
    return EARLIEST_START_OF_PAYMENT;
}

int Pensions::estimatePaidYears(int endAge, int startAge)
{
    return std::max(endAge - startAge, 0);
}

// Adds estimated past points to points expected until the regular age. Take a balance-sheet age of
// 45, a regular age of 67 and an income of 1.2 times the average, below 90 % of the ceiling. The
// start age is 21, which gives 24 past years of 0.0831 + 0.7748 * 1.2 = 1.01286 points, about
// 24.3. The 22 future years at 1.2 add 26.4, so the total is about 50.7.
double Pensions::entgeltpunkte() const
{
    const MasterData& data = masterData();
    if (data.rvPflichtigesEinkommen() <= 0) {
        return 0;
    }
    // The general ceiling also for the miners' insurance.
    const double ceiling = Constants::rv_bbg * MONTHS;
    const int ageBilanz = data.ageBilanzStichtag();
    // Past years end at the regular age, so someone older gets no further past years, and
    // futureYears is then 0 as well.
    const int endAge = std::min(ageBilanz, data.regelrentenalterYearsNV());
    const double ceiling90 = CAPPED_CEILING_SHARE * ceiling;
    const double income = data.rvPflichtigesEinkommen() * data.beschaeftigungsgrad() / PERCENT;
    const double income90 = std::min(ceiling90, income);
    const double incomeCapped = std::min(ceiling, income);
    const double average = RuleTables::current().averageEarningsOfBalanceYear();
    const int startAge = estimateStartOfPayment(income / average);
    const int paidYears = estimatePaidYears(endAge, startAge);

    double factor = 1;
    if (paidYears > 0 && income > ceiling90) {
        // Income between 90 and 100 % of the ceiling raises the past points only for years since
        // the 2003 age or the start of contributions, whichever is later. At the full ceiling,
        // with 20 such years out of 26, the factor is 1 + 0.1111 * 20 / 26, about 1.085. The test
        // for paidYears above keeps the division from meeting 0.
        const int yearsAbove = std::max(endAge - std::max(startAge, data.ageBilanzStichtag2003()), 0);
        factor = 1 + (std::min(income, ceiling) - ceiling90) / ceiling90 * yearsAbove / paidYears;
    }
    const double pastPoints = paidYears * (PAST_POINTS_BASE + PAST_POINTS_SHARE * (income90 / average) * factor);
    const int futureYears = std::max(data.regelrentenalterYearsNV() - ageBilanz, 0);
    const double futurePoints = futureYears * (incomeCapped / average);

    double points = (futureYears + paidYears > MINIMUM_INSURED_YEARS) ? pastPoints + futurePoints : 0;
    if (data.isKnappschaftsversichert()) {
        points = points * MINERS_POINTS / MINERS_POINTS_PER;
    }
    return points;
}

// Points times the current value of one point give a monthly pension at today's level, which is
// then raised to the pension start like the other stored amounts.
double Pensions::approximatedSvPension() const
{
    return addEinkommenstrend(entgeltpunkte() * Constants::aktueller_rentenwert);
}

// --- company pensions by policy code ------------------------------------------

bool Pensions::quorbDependsOnSvPension() const
{
    // Must name each plan whose formula reads _svPension. A plan left out would keep an outdated
    // first claim after setSvPension.
    return _plan == Plan::VL_09_02_89 || _plan == Plan::GEAENDERT;
}

void Pensions::recalculateBetriebsrente()
{
    const MasterData& data = masterData();
    // With no pensionable income the formulas have nothing to work on, so the recorded first claim
    // is kept rather than replaced by 0.
    if (data.ruhegeldfaehigesEinkommen() == 0) {
        return;
    }
    switch (_plan) {
    case Plan::VL_19_12_89: _firstClaimAmount = betriebsrenteVELMORA12_89(); break;
    case Plan::VL_09_02_89: _firstClaimAmount = betriebsrenteVELMORA02_89(); break;
    case Plan::GEAENDERT: _firstClaimAmount = geaendertesVersorgungswerk(); break;
    case Plan::NEU: _firstClaimAmount = neuesVersorgungswerk(); break;
    case Plan::VO2003:
        // This plan builds on the pension already earned. Without that figure the recorded claim
        // stands.
        if (data.curPensionBenefits() != 0) {
            _firstClaimAmount = vo2003();
        }
        break;
    case Plan::VO2000: _firstClaimAmount = vo2000(); break;
    case Plan::UNTRENDED:
    case Plan::OTHER: break;
    }
}

double Pensions::betriebsrenteVELMORA12_89() const
{
    const MasterData& data = masterData();
    const double income = data.ruhegeldfaehigesEinkommen();
    const double ceiling = Constants::rv_bbg;
    // Part-time work reduces the service years here, not the income: 40 years are capped at 35,
    // and at 50 percent the resulting 17.5 are cut to 17. The per-year percentages below are then
    // multiplied by this whole number.
    const int years = cut(std::min(data.dienstjahre(), MAX_SERVICE_YEARS) * data.beschaeftigungsgrad() / PERCENT);
    const double below = Constants::unter_bbg_faktor_vl_12_1989 * years;
    const double above = Constants::ueber_bbg_faktor_vl_12_1989 * years;
    const double partBelow = income > ceiling ? ceiling : income;
    const double partAbove = income > ceiling ? income - ceiling : 0;
    return addEinkommenstrend(partBelow * below / PERCENT + partAbove * above / PERCENT);
}

// Tops up the statutory pension within a limit on both together. Take an income of 4000, a pension
// percentage of 20, a limit of 35 and a statutory pension of 1200 without trend. The base is 800,
// and since 800 - 600 is less than half the base, the company share is 400. The total of 1600
// exceeds the limit of 4333.33 * 0.35 = 1516.67 by 83.33, which leaves 316.67 before the trend is
// added.
double Pensions::betriebsrenteVELMORA02_89() const
{
    const MasterData& data = masterData();
    const double income = data.ruhegeldfaehigesEinkommen() * data.beschaeftigungsgrad() / PERCENT;
    const int years = data.dienstjahre();
    double limitPercent = 0;
    double pensionPercent = 0;
    // Below ten service years both percentages stay 0, which makes the result 0 and avoids reading
    // table rows that start at ten.
    if (years >= MIN_SERVICE_YEARS) {
        const int row = years >= MAX_SERVICE_YEARS ? MAX_SERVICE_YEARS : years;
        limitPercent = Constants::hoechstgrenzen_dienstjahre.at(row);
        pensionPercent = Constants::ruhegeld_prozentsatz.at(row);
        if (data.dienstjahre1986() < MIN_SERVICE_YEARS) {
            // Six years of service up to 1986 are four short of ten and lower the limit by 2
            // percentage points.
            limitPercent -= (MIN_SERVICE_YEARS - data.dienstjahre1986()) * LIMIT_REDUCTION_PER_MISSING_YEAR;
        }
    }
    const double base = income * pensionPercent / PERCENT;
    const double statutory = removeEinkommenstrend(_svPension);
    // The company pays at least half its base, else the base less half the statutory pension.
    double company = std::max(base - statutory / 2, base / 2);
    const double total = company + statutory;
    const double limit = THIRTEEN_INCOMES_PER_TWELVE * income * limitPercent / PERCENT;
    if (total > limit) {
        company = std::max(company - (total - limit), 0.0);
    }
    return addEinkommenstrend(company);
}

double Pensions::ruhegeldSatz() const
{
    const int years = masterData().dienstjahre();
    if (years >= MAX_SERVICE_YEARS) {
        return Constants::ruhegeld_prozentsatz.at(MAX_SERVICE_YEARS);
    }
    return years >= MIN_SERVICE_YEARS ? Constants::ruhegeld_prozentsatz.at(years) : 0;
}

// Takes half the statutory pension off the base, then cuts whatever lifts company and statutory
// pension together above the limit.
double Pensions::geaendertesVersorgungswerk() const
{
    const MasterData& data = masterData();
    const double income = data.ruhegeldfaehigesEinkommen() * data.beschaeftigungsgrad() / PERCENT;
    const double base = income * ruhegeldSatz() / PERCENT;
    const double halfStatutory = removeEinkommenstrend(_svPension) / 2;
    const double company = base - halfStatutory;
    // Company share plus the whole statutory pension: base - half + 2 * half equals base + half.
    const double total = base + halfStatutory;
    const DumbDate entry = data.dateOfPensClaim();
    // An entry in May 1975 is looked up under 1974, one in June 1975 under 1975. The range check
    // that follows uses this shifted year, so the table is read only within its bounds.
    const int entryYear = entry.month < ENTRY_YEAR_MONTH ? entry.year - 1 : entry.year;
    const bool limited = entryYear >= Constants::BEGRENZUNGS_EINKOMMEN_XMIN
                         && entryYear <= Constants::BEGRENZUNGS_EINKOMMEN_XMAX;
    const double limitPercent = limited ? Constants::begrenzungseinkommen.at(entryYear) : DEFAULT_LIMIT_PERCENT;
    const double excess = std::max(total - limitPercent / PERCENT * income, 0.0);
    return addEinkommenstrend(std::max(company - excess, 0.0));
}

// With 30 years, an income of 7000 and a ceiling of 7500, the base is 30 * 0.007 * 7000 = 1470.
// The 1000 above 80 % of the ceiling add 1000 * 30 * 0.011 = 330, so 1800 result before part-time
// and trend. Part-time scales the finished sum, so the ceiling is compared with the unscaled
// income.
double Pensions::neuesVersorgungswerk() const
{
    const MasterData& data = masterData();
    const double income = data.ruhegeldfaehigesEinkommen();
    const double ceiling = Constants::rv_bbg;
    const int years = std::min(data.dienstjahre(), MAX_SERVICE_YEARS);
    const double f1 = NEW_PLAN_PERCENT_PER_YEAR / PERCENT;
    const double f2 = NEW_PLAN_EXTRA_PERCENT_PER_YEAR / PERCENT;
    const double base = (years * f1) * income;
    const double extraFrom = NEW_PLAN_EXTRA_FROM_CEILING_SHARE * ceiling;
    const double extra = income > extraFrom ? ((income - extraFrom) * years) * f2 : 0;
    return addEinkommenstrend((base + extra) * data.beschaeftigungsgrad() / PERCENT);
}

double Pensions::vo2003() const
{
    const MasterData& data = masterData();
    const double yearlyIncome = data.ruhegeldfaehigesEinkommen() * MONTHS;
    const double yearlyCeiling = Constants::rv_bbg * MONTHS;
    // A monthly contribution worked out from yearly figures: an income of 9000 against a ceiling
    // of 7500 gives (18000 * 0.1 + 90000 * 0.02) / 12 = 300.
    const double contribution = (std::max(yearlyIncome - yearlyCeiling, 0.0) * VO2003_SHARE_ABOVE_CEILING
                                 + std::min(yearlyIncome, yearlyCeiling) * VO2003_SHARE_BELOW_CEILING)
                                / MONTHS;
    const DumbDate from = data.dateOfPensInfo();
    const DumbDate to = data.regelRentenbeginnDumbDate();
    const int birthYear = data.birthday().year;
    const RuleTables& tables = RuleTables::current();
    double sum = 0;
    for (int year = from.year; year <= to.year; ++year) {
        // The table is indexed by the age reached in that calendar year, whatever the birth month.
        // The factor turns a year's contributions into yearly pension, which is why the sum is
        // divided by twelve at the end.
        const double factor = tables.vo2004Verrentungsfaktor.at(year - birthYear) / PERCENT;
        const double grown = contribution * tables.trendPower(year - from.year);
        sum += grown * monthsInYear(year, from, to, FIRST_YEAR_MONTHS_FROM_STATEMENT) * factor;
    }
    // The contributions grow year by year instead of being trended.
    return nachverzinse(sum / MONTHS + data.curPensionBenefits());
}

double Pensions::vo2000() const
{
    const MasterData& data = masterData();
    const double income = data.ruhegeldfaehigesEinkommen();
    // The table is keyed by whole percentages of the ceiling: 5000 against 7500 is 66.67 percent
    // and reads entry 67.
    const int percentOfCeiling = cut(FormatHelper::roundHalfUp(income / Constants::rv_bbg * PERCENT));
    // Incomes outside the table's percentages take its nearest entry.
    const double factor = Constants::nearestEntry(Constants::umwertungsfaktor, percentOfCeiling);
    return addEinkommenstrend(factor * income * data.beschaeftigungsgrad() / PERCENT
                              * data.persoenlicherProzentsatz() / PERCENT);
}

double Pensions::betriebsrente() const
{
    return _firstClaimAmount + _secClaimAmount + _secClaimAmountTwo;
}

// --- deferred compensation ----------------------------------------------------

double Pensions::previousDcBenefits() const
{
    return masterData().dcBenefits();
}

double Pensions::onwardDcBenefits() const
{
    const MasterData::Ruleset ruleset = masterData().ruleset();
    // These two rulesets must be answered here, because verrentungsfaktoren has no table for them
    // and would throw.
    return ruleset == MasterData::Ruleset::ZORIZAD || ruleset == MasterData::Ruleset::MANAGER ? 0 : vo2002vo2004();
}

const IndexedTable<double>& Pensions::verrentungsfaktoren() const
{
    const RuleTables& tables = RuleTables::current();
    switch (masterData().ruleset()) {
    case MasterData::Ruleset::VO2002: return tables.vo2002Verrentungsfaktor;
    case MasterData::Ruleset::VO2004:
    case MasterData::Ruleset::NONE: return tables.vo2004Verrentungsfaktor;
    case MasterData::Ruleset::ZORIZAD:
    case MasterData::Ruleset::MANAGER: break;
    }
    throw std::runtime_error("Unexpected Dc Ruleset");
}

double Pensions::nachverzinse(double amount) const
{
    return amount * RuleTables::current().nachverzinsungsfaktor.at(masterData().birthday().year);
}

// Returns a yearly pension: each year's contributions times the percentage for the age reached in
// it. The month of "to" is left out, so the caller can start the next span with it.
double Pensions::sumup(const DumbDate& from, const DumbDate& to, double amount) const
{
    const int birthYear = masterData().birthday().year;
    const IndexedTable<double>& factors = verrentungsfaktoren();
    double sum = 0;
    for (int year = from.year; year <= to.year; ++year) {
        const double factor = factors.at(year - birthYear) / PERCENT;
        sum += amount * monthsInYear(year, from, to, FIRST_YEAR_MONTHS_FROM_NEXT_MONTH) * factor;
    }
    return sum;
}

// Splits the contribution time at next month: before it the recorded amount is taken as paid, from
// it on the amount now chosen in _onwardWandlung. The method is const but writes the cache _dcSum,
// so one object must not be read from several threads at once.
double Pensions::vo2002vo2004() const
{
    const MasterData& data = masterData();
    const DumbDate start = getNextMonth(data.dateOfDcInfo());
    const DumbDate nextMonth = getNextMonth(Today::today());
    const DumbDate end = data.regelRentenbeginnDumbDate();
    // The cache key has to hold everything the sum depends on, including the generation of the
    // rule tables. An input missing here would let an old sum be returned after it changed.
    const DcSumInputs inputs{start.year,           start.month,      nextMonth.year, nextMonth.month,
                             end.year,             end.month,        data.birthday().year,
                             int(data.ruleset()),  data.dcAmount(),  _onwardWandlung,
                             RuleTables::generation()};
    // The net calculation asks for this sum several times with unchanged inputs, and only the
    // first request walks through the years.
    if (!_dcSum.valid || !(_dcSum.inputs == inputs)) {
        const double sum = sumup(start, nextMonth, data.dcAmount()) + sumup(nextMonth, end, _onwardWandlung);
        _dcSum = {inputs, nachverzinse(sum / MONTHS), true};
    }
    return _dcSum.value;
}

double Pensions::onwardKapitalWandlungAsPension() const
{
    if (!masterData().isKapitalWandler) {
        return 0;
    }
    const int years = yearsTillPension();
    const double z = Constants::zinsfaktor_kapitalwandlung;
    // Value at the pension start of yearly amounts paid at the start of each year.
    const double capital = _onwardWandlung * z * (std::pow(z, years) - 1) / (z - 1);
    return getPensionFromInvestment(capital);
}

double Pensions::gesamtBrutto() const
{
    return _svPension + betriebsrente() + previousDcBenefits() + _previousKapitalWandlungAsPension
           + onwardDcBenefits() + onwardKapitalWandlungAsPension() + _additionalPensionMonthly
           + _additionalInvestmentAsPension;
}

// --- conversion slider --------------------------------------------------------

int Pensions::minimumDCAmount() const
{
    switch (masterData().ruleset()) {
    case MasterData::Ruleset::VO2004:
    case MasterData::Ruleset::NONE: return cut(Constants::minimal_dc_normal);
    case MasterData::Ruleset::VO2002: {
        const int amount = cut(Constants::bezugsgroesse / VO2002_MINIMUM_REFERENCE_DIVISOR);
        // Rounds up to the grid, so the statutory minimum is never undercut: 3600 / 160 is cut to
        // 22 and becomes 25. The grid is a double, so the division keeps its fraction for ceil.
        return cut(std::ceil(amount / VO2002_AMOUNT_GRID) * VO2002_AMOUNT_GRID);
    }
    case MasterData::Ruleset::ZORIZAD:
    case MasterData::Ruleset::MANAGER: return cut(Constants::minimal_dc_kapitalwandlung);
    }
    throw std::runtime_error("Unknown DC Ruleset");
}

int Pensions::maximumDCAmount() const
{
    switch (masterData().ruleset()) {
    case MasterData::Ruleset::VO2004:
    case MasterData::Ruleset::NONE: return cut(Constants::maximal_dc_normal);
    case MasterData::Ruleset::VO2002:
        return cut(FormatHelper::roundToFive(FormatHelper::roundHalfUp(Constants::rv_bbg * VO2002_MAXIMUM_CEILING_SHARE)));
    case MasterData::Ruleset::ZORIZAD:
    case MasterData::Ruleset::MANAGER: return cut(Constants::maximal_dc_kapitalwandlung);
    }
    throw std::runtime_error("Unknown DC Ruleset");
}

int Pensions::stepSizeDCAmount() const
{
    // The step follows isKapitalWandler, whereas the two bounds above follow the ruleset.
    return cut(masterData().isKapitalWandler ? Constants::stepsize_dc_kapitalwandlung
                                             : Constants::stepsize_dc_normal);
}

// --- net pension --------------------------------------------------------------

RuleTables::Allowance Pensions::allowance(bool relief) const
{
    const int year = masterData().regelRentenbeginnDumbDate().year;
    // From this start year on a default allowance is returned without a table lookup.
    if (year >= Constants::max_vfb_year) {
        return {};
    }
    // A start year without a row (before 2007) takes the nearest row.
    const RuleTables& tables = RuleTables::current();
    return (relief ? tables.altersentlastungsbetrag : tables.versorgungsfreibetrag).at(year);
}

double Pensions::aebFaktor() const
{
    return allowance(true).share;
}

double Pensions::aebGrenze() const
{
    return allowance(true).cap;
}

double Pensions::vfbFaktor() const
{
    return allowance(false).share;
}

double Pensions::vfbGrenze() const
{
    return allowance(false).cap;
}

double Pensions::vfbZuschlag() const
{
    return allowance(false).surcharge;
}

double Pensions::versteuerung() const
{
    return masterData().svRenteBesteuerungsanteil();
}

double Pensions::stpflSvRente() const
{
    // The tax is worked out at today's level, so the trend is removed from the yearly pension
    // before the taxable percentage is applied.
    return removeEinkommenstrend(_svPension * MONTHS) * versteuerung() / PERCENT;
}

double Pensions::stpflSonstigeRente() const
{
    if (masterData().regelrentenalterYears < TAXED_OTHER_PENSION_AGE) {
        return 0;
    }
    const double yearly = removeEinkommenstrend(_additionalPensionMonthly * MONTHS);
    const RuleTables::Allowance relief = allowance(true);
    // With a share of 0.2 and a cap of 1000, a yearly 6000 is relieved by 1000 rather than 1200,
    // which leaves 5000 taxable.
    return yearly - std::min(yearly * relief.share, relief.cap);
}

double Pensions::betriebsrenteOhneTrend() const
{
    // For an UNTRENDED plan the first claim carries no trend to remove; it is used as recorded,
    // and so is the third claim below.
    const double first = _plan == Plan::UNTRENDED ? _firstClaimAmount : removeEinkommenstrend(_firstClaimAmount);
    return first + removeEinkommenstrend(_secClaimAmount) + _secClaimAmountTwo;
}

double Pensions::getVersorgungsfreibetrag(double yearly) const
{
    if (masterData().regelrentenalterYears <= PENSION_ALLOWANCE_AFTER_AGE) {
        return 0;
    }
    const RuleTables::Allowance allowed = allowance(false);
    // The surcharge comes on top of the cap, and the outer minimum keeps the allowance from
    // exceeding the pension. With a share of 0.4, a cap of 3000 and a surcharge of 900, a yearly
    // 1000 would get 1300 and is held to 1000.
    return std::min(std::min(allowed.share * yearly, allowed.cap) + allowed.surcharge, yearly);
}

double Pensions::versorgungsbezuege() const
{
    return (betriebsrenteOhneTrend() + removeEinkommenstrend(previousDcBenefits())
            + removeEinkommenstrend(onwardDcBenefits()) + _previousKapitalWandlungAsPension
            + onwardKapitalWandlungAsPension())
           * MONTHS;
}

double Pensions::stpflBetriebsrente() const
{
    const double yearly = versorgungsbezuege();
    return yearly - getVersorgungsfreibetrag(yearly) - Constants::arbeitnehmen_pauschbetrag_rentner;
}

double Pensions::stpflRente() const
{
    const MasterData& data = masterData();
    const double sum = stpflBetriebsrente() + stpflSonstigeRente() + stpflSvRente();
    // The lump-sum base takes the deferred compensation at its future value,
    // with the allowance found on the de-trended amounts.
    const double base = (betriebsrenteOhneTrend() + previousDcBenefits() + onwardDcBenefits()
                         + _previousKapitalWandlungAsPension + onwardKapitalWandlungAsPension())
                            * MONTHS
                        - getVersorgungsfreibetrag(versorgungsbezuege());
    const double insured = std::min(base, Constants::kv_bbg * MONTHS);
    const double healthAndCare =
        Constants::getKvSatz(Constants::KV_SATZ_RENTE_VP) * insured + data.pvSatz() * insured;
    const double cap =
        data.inRelationship() ? Constants::hoechstbetrag_kv_pv_vp_klasse3 : Constants::hoechstbetrag_kv_pv_vp_allgemein;
    // The cap is applied last and therefore wins over the minimum share: a base of 30000 gives at
    // least 3600, but a cap of 2800 would still limit it to 2800.
    const double lumpSum = std::min(std::max(MINIMUM_LUMP_SUM_SHARE * base, healthAndCare), cap);
    const double deductions =
        Constants::sap_pauschbetrag * (data.inRelationship() ? COUPLE_LUMP_SUMS : 1) + Constants::werbekostenpauschale
        + lumpSum;
    return sum - deductions;
}

double Pensions::kvBeitrag() const
{
    // Pensions here are at the level of the pension start, so the ceiling has to be raised to that
    // level too.
    const double ceiling = addEinkommenstrend(MONTHS * Constants::kv_bbg);
    const double rate = Constants::getKvSatz(Constants::KV_SATZ_RENTE);
    // The pension insurance pays half the contribution on the statutory pension.
    const double statutory = std::min(_svPension * MONTHS, ceiling) * rate / 2;
    const double average = RuleTables::current().averageEarningsOfBalanceYear();
    // An average of 43000 is 102.4 steps of 420, rounded up to 103 or 43260, and a twentieth of
    // that is 2163.
    const double allowance = std::ceil(average / KV_ALLOWANCE_ROUNDING) * KV_ALLOWANCE_ROUNDING / KV_ALLOWANCE_DIVISOR;
    const double others = MONTHS * (gesamtBrutto() - _svPension);
    // The statutory pension uses up the ceiling first and the other pensions fill the rest. With a
    // ceiling of 70000 and 24000 statutory, at most 46000 of them count; a statutory pension above
    // the ceiling leaves 0.
    const double base = std::max(std::min(ceiling - _svPension * MONTHS, others), 0.0);
    // Both branches meet at the allowance: a base of 2163 counts as 1081.50 either way, so the
    // contribution does not jump there.
    const double counted = base < allowance ? base * KV_BELOW_ALLOWANCE_SHARE : base - allowance / 2;
    return statutory + counted * rate;
}

double Pensions::pvBeitrag() const
{
    const double surcharge = masterData().pvBeitragsZuschlag() ? Constants::kinderloszuschlag_pv : 0;
    // Here the rate and surcharge are percentages, unlike the health rate, which is used as a
    // fraction. The rate applies in full to the whole gross, statutory pension included.
    return std::min(MONTHS * gesamtBrutto(), MONTHS * addEinkommenstrend(Constants::kv_bbg))
           * (Constants::pv_satz + surcharge) / PERCENT;
}

double Pensions::gesamtNetto() const
{
    // The tax stays at today's level until the surcharge and church tax are derived from it. Each
    // of the three is then trended once, to match the gross at pension start.
    const double tax = getEKSteuer(stpflRente());
    const double soli = addEinkommenstrend(getSoliZ(tax));
    const double church = addEinkommenstrend(getKirchenSt(tax));
    const double net = gesamtBrutto() * MONTHS - addEinkommenstrend(tax) - pvBeitrag() - kvBeitrag() - church - soli;
    return net / MONTHS;
}

double Pensions::gesamtNettoWithoutOnwardDC()
{
    // The net is found by setting the onward amount to 0 for one full calculation, so the object
    // is changed while this runs. The old amount is put back on both ways out, because an
    // exception would otherwise leave the object without its onward conversion.
    const double kept = _onwardWandlung;
    _onwardWandlung = 0;
    double net = 0;
    try {
        net = gesamtNetto();
    } catch (...) {
        _onwardWandlung = kept;
        throw;
    }
    _onwardWandlung = kept;
    return net;
}
