#include "quorbmath/api/Salary.h"

#include "quorbmath/api/Constants.h"
#include "quorbmath/api/MasterData.h"

#include <algorithm>

Salary::Salary(const MasterData& masterData)
    : Income(masterData)
    , _salary(masterData.beforeTax())
{
}

double Salary::gesamtBrutto() const
{
    return _salary + _additionalIncome;
}

double Salary::getRVBeitrag() const
{
    return std::min(yearlyBrutto(), 12 * Constants::rv_bbg) * Constants::rv_satz / 2 / 100;
}

double Salary::getAVBeitrag() const
{
    return std::min(yearlyBrutto(), 12 * Constants::av_bbg) * Constants::av_satz / 2 / 100;
}

double Salary::getKVBeitrag(bool ermaessigt) const
{
    const int kind = ermaessigt ? Constants::KV_SATZ_AKTIV_VP : Constants::KV_SATZ_AKTIV;
    return std::min(yearlyBrutto(), 12 * Constants::kv_bbg) * Constants::getKvSatz(kind);
}

double Salary::getPVBeitrag() const
{
    // The care insurance shares the health insurance's ceiling.
    return std::min(yearlyBrutto(), 12 * Constants::kv_bbg) * masterData().pvSatz();
}

double Salary::begrenzungsfaktor() const
{
    const int startYear = masterData().regelRentenbeginnDumbDate().year;
    return std::min(0.4 + (startYear - 2010) * 0.04, 1.0);
}

double Salary::vorsorgePauschale() const
{
    const double cap = masterData().inRelationship() ? Constants::hoechstbetrag_kv_pv_vp_klasse3
                                                     : Constants::hoechstbetrag_kv_pv_vp_allgemein;
    const double healthAndCare = std::max(0.12 * yearlyBrutto(), getKVBeitrag(true) + getPVBeitrag());
    return std::min(healthAndCare, cap) + getRVBeitrag() * begrenzungsfaktor();
}

double Salary::steuerpflichtigesGesamtBrutto() const
{
    const double specialExpenses = Constants::sap_pauschbetrag * (masterData().inRelationship() ? 2 : 1);
    return yearlyBrutto() - vorsorgePauschale() - specialExpenses - Constants::arbeitnehmen_pauschbetrag;
}

double Salary::gesamtNetto() const
{
    const double ekSteuer = getEKSteuer(steuerpflichtigesGesamtBrutto());
    const double soli = getSoliZ(ekSteuer);
    const double kirche = getKirchenSt(ekSteuer);
    const double net = yearlyBrutto() - ekSteuer - getPVBeitrag() - getKVBeitrag(false) - getAVBeitrag()
                       - getRVBeitrag() - kirche - soli;
    return net / 12;
}
