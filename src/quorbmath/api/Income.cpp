#include "quorbmath/api/Income.h"

#include "quorbmath/api/Constants.h"
#include "quorbmath/api/MasterData.h"

#include <algorithm>
#include <cmath>

namespace {

// The tariff's zones two and three run on ten-thousandths of the amount
// above their lower bound; zone two starts one euro above the allowance.
constexpr double TARIFF_UNIT = 10000;
constexpr double FIRST_TAXED_EURO = 1;
// Couples are taxed as two halves (splitting) and have the double exemption
// limit of the solidarity surcharge.
constexpr double SPLITTING_PARTS = 2;
// The record's state codes of Bavaria and Baden-Württemberg, whose church
// tax has the lower rate.
const QStringView BAVARIA = u"01";
const QStringView BADEN_WUERTTEMBERG = u"03";

} // namespace

Income::Income(const MasterData& masterData)
    : _masterData(masterData)
{
}

double Income::evalEkStPolynom(double stpflBrutto)
{
    const auto& zone = Constants::steuerpolynom;
    const double x = std::floor(stpflBrutto);
    double tax = 0;
    if (x < zone[0].grenzwert + FIRST_TAXED_EURO) {
        tax = 0;
    } else if (x < zone[1].grenzwert + FIRST_TAXED_EURO) {
        const double y = (x - zone[0].grenzwert) / TARIFF_UNIT;
        tax = (zone[1].z1 * y + zone[1].z2) * y;
    } else if (x < zone[2].grenzwert) {
        const double z = (x - zone[1].grenzwert) / TARIFF_UNIT;
        tax = (zone[2].z1 * z + zone[2].z2) * z + zone[2].z3;
    } else if (x < zone[3].grenzwert) {
        tax = zone[3].z1 * x - zone[3].z2;
    } else {
        tax = zone[4].z1 * x - zone[4].z2;
    }
    return std::floor(tax);
}

double Income::getEKSteuer(double stpflBrutto) const
{
    if (_masterData.inRelationship()) {
        return SPLITTING_PARTS * evalEkStPolynom(stpflBrutto / SPLITTING_PARTS);
    }
    return evalEkStPolynom(stpflBrutto);
}

double Income::getKirchenSt(double ekSteuer) const
{
    if (!_masterData.churchTax()) {
        return 0;
    }
    const QString state = _masterData.stateChurchTax();
    const bool bavariaOrBadenWuerttemberg = state == BAVARIA || state == BADEN_WUERTTEMBERG;
    return ekSteuer * (bavariaOrBadenWuerttemberg ? Constants::kirche_bayers_bw : Constants::kirche_sonstige_bl);
}

double Income::getSoliZ(double ekSteuer) const
{
    double limit = std::trunc(Constants::soli_untergrenze);
    if (_masterData.inRelationship()) {
        limit *= SPLITTING_PARTS;
    }
    if (ekSteuer <= limit) {
        return 0;
    }
    return std::min(ekSteuer * Constants::soli_satz, (ekSteuer - limit) * Constants::soli_gesetz_zuschlagssatz);
}
