#include "quorbmath/api/Salary.h"

#include "quorbmath/api/Constants.h"
#include "quorbmath/api/MasterData.h"

#include "quorbmath/helpers/Units.h"

#include <algorithm>

namespace {

constexpr double MONTHS = Units::MONTHS_PER_YEAR;
constexpr double PERCENT = Units::PERCENT;
// The employee pays half of each social-insurance contribution.
constexpr double EMPLOYEE_SHARE_DIVISOR = 2;
// The pension contribution enters the lump sum with 40 % in 2010, four
// points more each later year of the regular start, at most in full.
constexpr double BEGRENZUNG_BASE = 0.4;
constexpr int BEGRENZUNG_BASE_YEAR = 2010;
constexpr double BEGRENZUNG_STEP = 0.04;
constexpr double BEGRENZUNG_FULL = 1.0;
// The health and care part of the lump sum is at least 12 % of the salary.
constexpr double MINIMUM_LUMP_SUM_SHARE = 0.12;
// Couples have two special-expense lump sums.
constexpr double COUPLE_LUMP_SUMS = 2;

} // namespace

Salary::Salary(const MasterData& masterData)
    : Income(masterData)
    , _salary(masterData.beforeTax())
{
}

double Salary::gesamtBrutto() const
{
    return _salary + _additionalIncome;
}

double Salary::yearlyBrutto() const
{
    return MONTHS * gesamtBrutto();
}

double Salary::getRVBeitrag() const
{
    return std::min(yearlyBrutto(), MONTHS * Constants::rv_bbg) * Constants::rv_satz / EMPLOYEE_SHARE_DIVISOR / PERCENT;
}

double Salary::getAVBeitrag() const
{
    return std::min(yearlyBrutto(), MONTHS * Constants::av_bbg) * Constants::av_satz / EMPLOYEE_SHARE_DIVISOR / PERCENT;
}

double Salary::getKVBeitrag(bool ermaessigt) const
{
    const int kind = ermaessigt ? Constants::KV_SATZ_AKTIV_VP : Constants::KV_SATZ_AKTIV;
    return std::min(yearlyBrutto(), MONTHS * Constants::kv_bbg) * Constants::getKvSatz(kind);
}

double Salary::getPVBeitrag() const
{
    // The care insurance shares the health insurance's ceiling.
    return std::min(yearlyBrutto(), MONTHS * Constants::kv_bbg) * masterData().pvSatz();
}

double Salary::begrenzungsfaktor() const
{
    const int startYear = masterData().regelRentenbeginnDumbDate().year;
    return std::min(BEGRENZUNG_BASE + (startYear - BEGRENZUNG_BASE_YEAR) * BEGRENZUNG_STEP, BEGRENZUNG_FULL);
}

double Salary::vorsorgePauschale() const
{
    const double cap = masterData().inRelationship() ? Constants::hoechstbetrag_kv_pv_vp_klasse3
                                                     : Constants::hoechstbetrag_kv_pv_vp_allgemein;
    const double healthAndCare = std::max(MINIMUM_LUMP_SUM_SHARE * yearlyBrutto(), getKVBeitrag(true) + getPVBeitrag());
    return std::min(healthAndCare, cap) + getRVBeitrag() * begrenzungsfaktor();
}

double Salary::steuerpflichtigesGesamtBrutto() const
{
    const double specialExpenses = Constants::sap_pauschbetrag * (masterData().inRelationship() ? COUPLE_LUMP_SUMS : 1);
    return yearlyBrutto() - vorsorgePauschale() - specialExpenses - Constants::arbeitnehmen_pauschbetrag;
}

double Salary::gesamtNetto() const
{
    const double ekSteuer = getEKSteuer(steuerpflichtigesGesamtBrutto());
    const double soli = getSoliZ(ekSteuer);
    const double kirche = getKirchenSt(ekSteuer);
    const double net = yearlyBrutto() - ekSteuer - getPVBeitrag() - getKVBeitrag(false) - getAVBeitrag()
                       - getRVBeitrag() - kirche - soli;
    return net / MONTHS;
}
