/*
 * Builds the model's parts around one master-data record and combines their figures into the
 * pension gap, the conversion amount that closes it and the coverage split. The record is loaded
 * first, and the other parts take their input from it. The gap is worked out afresh on each call,
 * so it follows whatever was last set on the expenses or pensions. The conversion search changes
 * the pensions while it runs and then puts their amount back.
 */
#include "quorbmath/api/Employee.h"

#include "quorbmath/api/Constants.h"
#include "quorbmath/api/Expenses.h"
#include "quorbmath/api/MasterData.h"
#include "quorbmath/api/Pensions.h"
#include "quorbmath/api/Salary.h"
#include "quorbmath/helpers/ConversionSearch.h"
#include "quorbmath/helpers/FormatHelper.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Puts the onward conversion amount back however the search ends.
class OnwardWandlungGuard
{
public:
    explicit OnwardWandlungGuard(Pensions& pensions)
        : _pensions(pensions)
        , _kept(pensions.onwardWandlung())
    {
    }
    ~OnwardWandlungGuard() { _pensions.setOnwardWandlung(_kept); }
    OnwardWandlungGuard(const OnwardWandlungGuard&) = delete;
    OnwardWandlungGuard& operator=(const OnwardWandlungGuard&) = delete;

private:
    Pensions& _pensions;
    double _kept;
};

// The record can be read only once the constants are there.
std::unique_ptr<MasterData> loadedMasterData(const QJsonObject& rawMasterData)
{
    if (!Constants::initialized) {
        Constants::loadDefaults();
    }
    return std::make_unique<MasterData>(rawMasterData);
}

} // namespace

// Members are built in the order the header declares them, so the record must stay declared before
// the three parts that read it here.
Employee::Employee(const QJsonObject& rawMasterData)
    : _masterdata(loadedMasterData(rawMasterData))
    , _expenses(std::make_unique<Expenses>(_masterdata->regelRentenbeginnDumbDate()))
    , _pensions(std::make_unique<Pensions>(*_masterdata))
    , _salary(std::make_unique<Salary>(*_masterdata))
{
}

// Defined here because the header only forward-declares the parts, and unique_ptr needs their full
// types to delete them.
Employee::~Employee() = default;

double Employee::versorgungsLuecke() const
{
    return FormatHelper::roundHalfUp(_expenses->futureExpenses() - _pensions->gesamtNetto());
}

double Employee::lueckeAtWandlung(double wandlung)
{
    // Stops NaN or infinity before it is stored, so the pensions keep the amount of the previous
    // call.
    if (!std::isfinite(wandlung)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    _pensions->setOnwardWandlung(std::trunc(wandlung));
    return versorgungsLuecke();
}

double Employee::optimaleWandlung()
{
    const OnwardWandlungGuard guard(*_pensions);
    return ConversionSearch::run([this](double wandlung) { return lueckeAtWandlung(wandlung); },
                                 _pensions->minimumDCAmount(), _pensions->maximumDCAmount(),
                                 _pensions->stepSizeDCAmount());
}

VersorgungVO Employee::versorgung() const
{
    const Pensions& p = *_pensions;
    const double net = p.gesamtNetto();
    const double expenses = _expenses->futureExpenses();
    const double gross = p.gesamtBrutto();
    // The two early returns keep zero out of the divisions below. Gross is tested first, so
    // without any pension the gap is 100 even when expenses are 0 too.
    if (gross == 0) {
        return VersorgungVO(100, 0, 0, 0, 0, 0);
    }
    if (expenses == 0) {
        return VersorgungVO(0, 100, 0, 0, 0, 0);
    }
    double covered = net / expenses * 100;
    const double gap = std::max(100 - covered, 0.0);
    covered = std::min(covered, 100.0);
    // With net 1500, gross 2000 and expenses 2000, 75 percent is covered and the gap is 25; a
    // gross component of 1000 then gets 1000 / 2000 * 75 = 37.5.
    const auto slice = [gross, covered](double component) { return component / gross * covered; };
    const double onward =
        _masterdata->isKapitalWandler ? p.onwardKapitalWandlungAsPension() : p.onwardDcBenefits();
    return VersorgungVO(gap, slice(p.svPension()), slice(p.betriebsrente()), slice(p.previousDcBenefits()),
                        slice(onward), slice(p.additionalPensionMonthly()));
}

double Employee::vorraussichtlichenKVPVSatzInProzent() const
{
    return FormatHelper::roundPercentages(_masterdata->vorraussichtlicherKVPVSatzBeiRente());
}
