#include "quorbmath/api/Pensions.h"

#include "quorbmath/api/Constants.h"
#include "quorbmath/api/MasterData.h"
#include "quorbmath/helpers/DumbDate.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/Today.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QString PENSION_PLAN_19_12_89 = QStringLiteral("9005");
const QString PENSION_PLAN_09_02_89 = QStringLiteral("9004");
const QString PENSION_PLAN_GEANDERTES_VERSORGUNGSWERK = QStringLiteral("9103");
const QString PENSION_PLAN_NEUES_VERSORGUNGSWERK = QStringLiteral("9104");
const QString PENSION_PLAN_VO2003 = QStringLiteral("9400");
const QString PENSION_PLAN_VO2000 = QStringLiteral("9302");
// Its first claim is already stated in today's value.
const QString PENSION_PLAN_UNTRENDED = QStringLiteral("9211");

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

int cut(double value)
{
    return FormatHelper::cutToInt(value);
}

} // namespace

Pensions::Pensions(const MasterData& masterData)
    : Income(masterData)
{
    _svPension = masterData.approxMethod() != 0 ? masterData.approxMethod() : approximatedSvPension();
    _additionalPensionMonthly = 0;
    _additionalInvestmentAsPension = 0;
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
    if (quorbDependsOnSvPension()) {
        recalculateBetriebsrente();
    }
}

// --- income trend and annuities ---------------------------------------------

int Pensions::yearsTillPension() const
{
    return std::max(masterData().regelRentenbeginnDumbDate().year - Today::today().year, 0);
}

double Pensions::addEinkommenstrend(double value) const
{
    return value * std::pow(Constants::einkommenstrend, yearsTillPension());
}

double Pensions::removeEinkommenstrend(double value) const
{
    return value / std::pow(Constants::einkommenstrend, yearsTillPension());
}

double Pensions::getPensionFromInvestment(double capital)
{
    const double i = Constants::zinssatz_umrechnung_kap_in_rente / 12;
    const double q = std::pow(1 + i, 240);
    return capital * i * q / (q - 1);
}

// --- statutory pension estimate ---------------------------------------------

int Pensions::estimateStartOfPayment(double ratio)
{
    if (ratio > 1.7) {
        return 24;
    }
    if (ratio > 1.5) {
        return 23;
    }
    if (ratio > 1.3) {
        return 22;
    }
    if (ratio > 1.1) {
        return 21;
    }
    if (ratio > 0.7) {
        return 20;
    }
    return ratio > 0.4 ? 19 : 18;
}

int Pensions::estimatePaidYears(int endAge, int startAge)
{
    return std::max(endAge - startAge, 0);
}

double Pensions::entgeltpunkte() const
{
    const MasterData& data = masterData();
    if (data.rvPflichtigesEinkommen() <= 0) {
        return 0;
    }
    // The general ceiling also for the miners' insurance.
    const double ceiling = Constants::rv_bbg * 12;
    const int ageBilanz = data.ageBilanzStichtag();
    const int endAge = std::min(ageBilanz, data.regelrentenalterYearsNV());
    const double ceiling90 = 0.9 * ceiling;
    const double income = data.rvPflichtigesEinkommen() * data.beschaeftigungsgrad() / 100;
    const double income90 = std::min(ceiling90, income);
    const double incomeCapped = std::min(ceiling, income);
    const double average = Constants::nvgdForYear(Constants::bilanzstichtag.year);
    const int startAge = estimateStartOfPayment(income / average);
    const int paidYears = estimatePaidYears(endAge, startAge);

    double factor = 1;
    if (paidYears > 0 && income > ceiling90) {
        const int yearsAbove = std::max(endAge - std::max(startAge, data.ageBilanzStichtag2003()), 0);
        factor = 1 + (std::min(income, ceiling) - ceiling90) / ceiling90 * yearsAbove / paidYears;
    }
    const double pastPoints = paidYears * (0.0831 + 0.7748 * (income90 / average) * factor);
    const int futureYears = std::max(data.regelrentenalterYearsNV() - ageBilanz, 0);
    const double futurePoints = futureYears * (incomeCapped / average);

    double points = (futureYears + paidYears > 5) ? pastPoints + futurePoints : 0;
    if (data.isKnappschaftsversichert()) {
        points = points * 4 / 3;
    }
    return points;
}

double Pensions::approximatedSvPension() const
{
    return addEinkommenstrend(entgeltpunkte() * Constants::aktueller_rentenwert);
}

// --- company pensions by policy code ------------------------------------------

bool Pensions::quorbDependsOnSvPension() const
{
    const QString code = masterData().firstClaimCode();
    return code == PENSION_PLAN_09_02_89 || code == PENSION_PLAN_GEANDERTES_VERSORGUNGSWERK;
}

void Pensions::recalculateBetriebsrente()
{
    const MasterData& data = masterData();
    if (data.ruhegeldfaehigesEinkommen() == 0) {
        return;
    }
    const QString code = data.firstClaimCode();
    if (code == PENSION_PLAN_19_12_89) {
        _firstClaimAmount = betriebsrenteVELMORA12_89();
    } else if (code == PENSION_PLAN_09_02_89) {
        _firstClaimAmount = betriebsrenteVELMORA02_89();
    } else if (code == PENSION_PLAN_GEANDERTES_VERSORGUNGSWERK) {
        _firstClaimAmount = geaendertesVersorgungswerk();
    } else if (code == PENSION_PLAN_NEUES_VERSORGUNGSWERK) {
        _firstClaimAmount = neuesVersorgungswerk();
    } else if (code == PENSION_PLAN_VO2003) {
        if (data.curPensionBenefits() != 0) {
            _firstClaimAmount = vo2003();
        }
    } else if (code == PENSION_PLAN_VO2000) {
        _firstClaimAmount = vo2000();
    }
}

double Pensions::betriebsrenteVELMORA12_89() const
{
    const MasterData& data = masterData();
    const double income = data.ruhegeldfaehigesEinkommen();
    const double ceiling = Constants::rv_bbg;
    const int years = cut(std::min(data.dienstjahre(), 35) * data.beschaeftigungsgrad() / 100);
    const double below = Constants::unter_bbg_faktor_vl_12_1989 * years;
    const double above = Constants::ueber_bbg_faktor_vl_12_1989 * years;
    const double partBelow = income > ceiling ? ceiling : income;
    const double partAbove = income > ceiling ? income - ceiling : 0;
    return addEinkommenstrend(partBelow * below / 100 + partAbove * above / 100);
}

double Pensions::betriebsrenteVELMORA02_89() const
{
    const MasterData& data = masterData();
    const double income = data.ruhegeldfaehigesEinkommen() * data.beschaeftigungsgrad() / 100;
    const int years = data.dienstjahre();
    double limitPercent = 0;
    double pensionPercent = 0;
    if (years >= 10) {
        const int row = years >= 35 ? 35 : years;
        limitPercent = Constants::hoechstgrenzen_dienstjahre.at(row);
        pensionPercent = Constants::ruhegeld_prozentsatz.at(row);
        if (data.dienstjahre1986() < 10) {
            limitPercent -= (10 - data.dienstjahre1986()) * 0.5;
        }
    }
    const double base = income * pensionPercent / 100;
    const double statutory = removeEinkommenstrend(_svPension);
    double company = std::max(base - statutory / 2, base / 2);
    const double total = company + statutory;
    const double limit = 1.0833333333333333 * income * limitPercent / 100;
    if (total > limit) {
        company = std::max(company - (total - limit), 0.0);
    }
    return addEinkommenstrend(company);
}

double Pensions::ruhegeldSatz() const
{
    const int years = masterData().dienstjahre();
    if (years >= 35) {
        return Constants::ruhegeld_prozentsatz.at(35);
    }
    return years >= 10 ? Constants::ruhegeld_prozentsatz.at(years) : 0;
}

double Pensions::geaendertesVersorgungswerk() const
{
    const MasterData& data = masterData();
    const double income = data.ruhegeldfaehigesEinkommen() * data.beschaeftigungsgrad() / 100;
    const double base = income * ruhegeldSatz() / 100;
    const double halfStatutory = removeEinkommenstrend(_svPension) / 2;
    const double company = base - halfStatutory;
    const double total = base + halfStatutory;
    const DumbDate entry = data.dateOfPensClaim();
    const int entryYear = entry.month < 6 ? entry.year - 1 : entry.year;
    const bool limited = entryYear >= Constants::BEGRENZUNGS_EINKOMMEN_XMIN
                         && entryYear <= Constants::BEGRENZUNGS_EINKOMMEN_XMAX;
    const double limitPercent = limited ? Constants::begrenzungseinkommen.at(entryYear) : 95;
    const double excess = std::max(total - limitPercent / 100 * income, 0.0);
    return addEinkommenstrend(std::max(company - excess, 0.0));
}

double Pensions::neuesVersorgungswerk() const
{
    const MasterData& data = masterData();
    const double income = data.ruhegeldfaehigesEinkommen();
    const double ceiling = Constants::rv_bbg;
    const int years = std::min(data.dienstjahre(), 35);
    const double f1 = 0.7 / 100;
    const double f2 = 1.1 / 100;
    const double base = (years * f1) * income;
    const double extra = income > 0.8 * ceiling ? ((income - 0.8 * ceiling) * years) * f2 : 0;
    return addEinkommenstrend((base + extra) * data.beschaeftigungsgrad() / 100);
}

double Pensions::vo2003() const
{
    const MasterData& data = masterData();
    const double yearlyIncome = data.ruhegeldfaehigesEinkommen() * 12;
    const double yearlyCeiling = Constants::rv_bbg * 12;
    const double contribution =
        (std::max(yearlyIncome - yearlyCeiling, 0.0) * 0.1 + std::min(yearlyIncome, yearlyCeiling) * 0.02) / 12;
    const DumbDate from = data.dateOfPensInfo();
    const DumbDate to = data.regelRentenbeginnDumbDate();
    const int birthYear = data.birthday().year;
    double sum = 0;
    for (int year = from.year; year <= to.year; ++year) {
        const double factor = Constants::getVerrentungsfaktorVO2004(year - birthYear) / 100;
        const double grown = contribution * std::pow(Constants::einkommenstrend, year - from.year);
        sum += grown * monthsInYear(year, from, to, 12) * factor;
    }
    // The contributions grow year by year instead of being trended.
    return nachverzinse(sum / 12 + data.curPensionBenefits());
}

double Pensions::vo2000() const
{
    const MasterData& data = masterData();
    const double income = data.ruhegeldfaehigesEinkommen();
    const int percentOfCeiling = cut(FormatHelper::roundHalfUp(income / Constants::rv_bbg * 100));
    // Incomes outside the table's percentages take its nearest entry.
    const double factor = Constants::nearestEntry(Constants::umwertungsfaktor, percentOfCeiling);
    return addEinkommenstrend(factor * income * data.beschaeftigungsgrad() / 100 * data.persoenlicherProzentsatz()
                              / 100);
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
    const QString ruleset = masterData().dcRuleset();
    if (ruleset == MasterData::DC_ZORIZAD || ruleset == MasterData::DC_MANAGER) {
        return 0;
    }
    if (ruleset == MasterData::DC_NONE || ruleset == MasterData::DC_VO2002 || ruleset == MasterData::DC_VO2004) {
        return vo2002vo2004();
    }
    throw std::runtime_error("Unknown DC Ruleset");
}

double Pensions::getVerrentungsfaktor(int alter) const
{
    const QString ruleset = masterData().dcRuleset();
    if (ruleset == MasterData::DC_VO2002) {
        return Constants::getVerrentungsfaktorVO2002(alter);
    }
    if (ruleset == MasterData::DC_VO2004 || ruleset == MasterData::DC_NONE) {
        return Constants::getVerrentungsfaktorVO2004(alter);
    }
    throw std::runtime_error("Unexpected Dc Ruleset");
}

double Pensions::nachverzinse(double amount) const
{
    const int birthYear = std::clamp(masterData().birthday().year, Constants::NACHVERZINSUNGSFAKTOR_XMIN,
                                     Constants::NACHVERZINSUNGSFAKTOR_XMAX);
    return amount * Constants::nachverzinsungsfaktor.at(birthYear);
}

double Pensions::sumup(const DumbDate& from, const DumbDate& to, double amount) const
{
    const int birthYear = masterData().birthday().year;
    double sum = 0;
    for (int year = from.year; year <= to.year; ++year) {
        const double factor = getVerrentungsfaktor(year - birthYear) / 100;
        sum += amount * monthsInYear(year, from, to, 13) * factor;
    }
    return sum;
}

double Pensions::vo2002vo2004() const
{
    const MasterData& data = masterData();
    const DumbDate start = getNextMonth(data.dateOfDcInfo());
    const DumbDate nextMonth = getNextMonth(Today::today());
    const DumbDate end = data.regelRentenbeginnDumbDate();
    const double sum = sumup(start, nextMonth, data.dcAmount()) + sumup(nextMonth, end, _onwardWandlung);
    return nachverzinse(sum / 12);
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
    const QString ruleset = masterData().dcRuleset();
    if (ruleset == MasterData::DC_VO2004 || ruleset == MasterData::DC_NONE) {
        return cut(Constants::minimal_dc_normal);
    }
    if (ruleset == MasterData::DC_VO2002) {
        const int amount = cut(Constants::bezugsgroesse / 160);
        return cut(std::ceil(amount / 5.0) * 5);
    }
    if (ruleset == MasterData::DC_ZORIZAD || ruleset == MasterData::DC_MANAGER) {
        return cut(Constants::minimal_dc_kapitalwandlung);
    }
    throw std::runtime_error("Unknown DC Ruleset");
}

int Pensions::maximumDCAmount() const
{
    const QString ruleset = masterData().dcRuleset();
    if (ruleset == MasterData::DC_VO2004 || ruleset == MasterData::DC_NONE) {
        return cut(Constants::maximal_dc_normal);
    }
    if (ruleset == MasterData::DC_VO2002) {
        return cut(FormatHelper::roundToFive(FormatHelper::roundHalfUp(Constants::rv_bbg * 0.04)));
    }
    if (ruleset == MasterData::DC_ZORIZAD || ruleset == MasterData::DC_MANAGER) {
        return cut(Constants::maximal_dc_kapitalwandlung);
    }
    throw std::runtime_error("Unknwon DC Ruleset");
}

int Pensions::stepSizeDCAmount() const
{
    return cut(masterData().isKapitalWandler ? Constants::stepsize_dc_kapitalwandlung
                                             : Constants::stepsize_dc_normal);
}

// --- net pension --------------------------------------------------------------

double Pensions::allowanceValue(bool relief, const QString& label) const
{
    const int year = masterData().regelRentenbeginnDumbDate().year;
    if (year >= Constants::max_vfb_year) {
        return 0;
    }
    // A start year without a row (before 2007) takes the nearest row.
    const Constants::Record row =
        Constants::nearestEntry(relief ? Constants::altersentlastungsbetrag : Constants::versorgungsfreibetrag, year);
    const auto it = row.find(label);
    return it == row.end() ? 0 : it->second;
}

double Pensions::aebFaktor() const
{
    return allowanceValue(true, Constants::KEY_ALTERSENTLASTUNGSBETRAG);
}

double Pensions::aebGrenze() const
{
    return allowanceValue(true, Constants::KEY_HOECHSTBETRAG);
}

double Pensions::vfbFaktor() const
{
    return allowanceValue(false, Constants::KEY_VERSORGUNGSFREIBETRAG);
}

double Pensions::vfbGrenze() const
{
    return allowanceValue(false, Constants::KEY_HOECHSTBETRAG);
}

double Pensions::vfbZuschlag() const
{
    return allowanceValue(false, Constants::KEY_ZUSCHLAG);
}

double Pensions::versteuerung() const
{
    const int year = masterData().regelRentenbeginnDumbDate().year;
    if (year > 2039) {
        return 100;
    }
    const auto it = Constants::versteuerung.find(year);
    return it == Constants::versteuerung.end() ? 50 : it->second;
}

double Pensions::stpflSvRente() const
{
    return removeEinkommenstrend(_svPension * 12) * versteuerung() / 100;
}

double Pensions::stpflSonstigeRente() const
{
    if (masterData().regelrentenalterYears < 65) {
        return 0;
    }
    const double yearly = removeEinkommenstrend(_additionalPensionMonthly * 12);
    const double relief = std::min(yearly * aebFaktor(), aebGrenze());
    return yearly - relief;
}

double Pensions::betriebsrenteOhneTrend() const
{
    const bool untrended = masterData().firstClaimCode() == PENSION_PLAN_UNTRENDED;
    const double first = untrended ? _firstClaimAmount : removeEinkommenstrend(_firstClaimAmount);
    return first + removeEinkommenstrend(_secClaimAmount) + _secClaimAmountTwo;
}

double Pensions::getVersorgungsfreibetrag(double yearly) const
{
    if (masterData().regelrentenalterYears <= 63) {
        return 0;
    }
    return std::min(std::min(vfbFaktor() * yearly, vfbGrenze()) + vfbZuschlag(), yearly);
}

double Pensions::versorgungsbezuege() const
{
    return (betriebsrenteOhneTrend() + removeEinkommenstrend(previousDcBenefits())
            + removeEinkommenstrend(onwardDcBenefits()) + _previousKapitalWandlungAsPension
            + onwardKapitalWandlungAsPension())
           * 12;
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
                            * 12
                        - getVersorgungsfreibetrag(versorgungsbezuege());
    const double insured = std::min(base, Constants::kv_bbg * 12);
    const double healthAndCare =
        Constants::getKvSatz(Constants::KV_SATZ_RENTE_VP) * insured + data.pvSatz() * insured;
    const double cap =
        data.inRelationship() ? Constants::hoechstbetrag_kv_pv_vp_klasse3 : Constants::hoechstbetrag_kv_pv_vp_allgemein;
    const double lumpSum = std::min(std::max(0.12 * base, healthAndCare), cap);
    const double deductions =
        Constants::sap_pauschbetrag * (data.inRelationship() ? 2 : 1) + Constants::werbekostenpauschale + lumpSum;
    return sum - deductions;
}

double Pensions::kvBeitrag() const
{
    const double ceiling = addEinkommenstrend(12 * Constants::kv_bbg);
    const double rate = Constants::getKvSatz(Constants::KV_SATZ_RENTE);
    const double statutory = std::min(_svPension * 12, ceiling) * rate / 2;
    const double average = Constants::nvgdForYear(Constants::bilanzstichtag.year);
    const double allowance = std::ceil(average / 420) * 420 / 20;
    const double others = 12 * (gesamtBrutto() - _svPension);
    const double base = std::max(std::min(ceiling - _svPension * 12, others), 0.0);
    const double counted = base < allowance ? base * 0.5 : base - allowance / 2;
    return statutory + counted * rate;
}

double Pensions::pvBeitrag() const
{
    const double surcharge = masterData().pvBeitragsZuschlag() ? Constants::kinderloszuschlag_pv : 0;
    return std::min(12 * gesamtBrutto(), 12 * addEinkommenstrend(Constants::kv_bbg))
           * (Constants::pv_satz + surcharge) / 100;
}

double Pensions::gesamtNetto() const
{
    const double tax = getEKSteuer(stpflRente());
    const double soli = addEinkommenstrend(getSoliZ(tax));
    const double church = addEinkommenstrend(getKirchenSt(tax));
    const double net = gesamtBrutto() * 12 - addEinkommenstrend(tax) - pvBeitrag() - kvBeitrag() - church - soli;
    return net / 12;
}

double Pensions::gesamtNettoWithoutOnwardDC()
{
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
