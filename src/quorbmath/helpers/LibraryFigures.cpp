/*
 * Builds one Employee from the JSON record, prices the household's costs in the constructor, and
 * then answers each figure by asking that Employee at the time of the call. The two member lists
 * are filled once during construction and feed the family ids and head counts, so a later change
 * made through employee() does not reach them. Euro amounts pass through one rounding helper. The
 * supply gap, its closing value, the diagram and the DC step and limits are handed on exactly as
 * the Employee gives them.
 */
#include "quorbmath/helpers/LibraryFigures.h"

#include "quorbmath/api/Expenses.h"
#include "quorbmath/api/MasterData.h"
#include "quorbmath/api/Pensions.h"
#include "quorbmath/api/Salary.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/Today.h"

#include <QJsonObject>

#include <algorithm>

namespace {

// Rounds one finished figure, so sums have to be built before the call: 10.4 and 10.4 become 10
// each, while their sum 20.8 becomes 21.
double money(double value)
{
    return FormatHelper::roundHalfUp(value);
}

} // namespace

LibraryFigures::LibraryFigures(const QJsonObject& record)
    : _employee(record)
{
    // Runs at the end of construction because it reads the master data and writes prices into the
    // expenses; the expense getters rely on both being done.
    initFamily();
}

// Fills both lists first, then derives the family ids from them, then prices the expenses with
// those ids. Taking an id before the lists are complete would price a smaller household.
void LibraryFigures::initFamily()
{
    const MasterData& data = _employee.masterdata();
    // A start already past counts as now, as in the service.
    const int years = std::max(data.regelRentenbeginnDumbDate().year - Today::today().year, 0);
    // Today's list takes each child whatever its age; the future list takes only those still under
    // the limit. With 15 years to the start, a child of 2 is kept at 17 and a child of 3 is
    // dropped at 18.
    for (const ChildVO& child : data.children()) {
        _family.push_back({static_cast<double>(child.age()), false});
        const double ageAtStart = child.age() + years;
        if (ageAtStart < AGE_TRESHOLD) {
            _familyFuture.push_back({ageAtStart, false});
        }
    }
    if (data.inRelationship()) {
        // Integer division cuts the age down to its decade, then the result is held between 2 and
        // 50: 47 gives 40, 63 gives 50, and anything below 10 gives 2.
        const double partnerAge = std::min(50, std::max(2, 10 * (data.marriagePartnerAge() / 10)));
        _family.push_back({partnerAge, true});
        // The years are added to the decade value, not to the real age: a partner of 47 with 15
        // years to go is stored as 55. The counts look only at the partner flag, so this age does
        // not alter the family id.
        _familyFuture.push_back({partnerAge + years, true});
    }
    // Both ids are needed together, since each update below takes the present and the future
    // household in one call.
    const int present = familyId(false);
    const int future = familyId(true);
    Expenses& expenses = _employee.expenses();
    expenses.updateFamilyExpensesById(present, future);
    expenses.updateHousingExpenses(DEFAULT_HOUSING_ID, present, future, false);
    expenses.updateVacationExpenses(DEFAULT_VACATION_ID, present, future, false);
}

// Depends on the partner flag alone: 2 when the chosen list holds a partner, otherwise 1, also for
// an empty list.
unsigned LibraryFigures::getNumAdults(bool future) const
{
    const auto& family = future ? _familyFuture : _family;
    return std::any_of(family.begin(), family.end(), [](const Member& m) { return m.isPartner; }) ? 2 : 1;
}

// Counts the members of the chosen list that are no partner and are younger than ADULT_AGE, so a
// child of 29 counts and one of 30 does not.
unsigned LibraryFigures::getNumChildren(bool future) const
{
    const auto& family = future ? _familyFuture : _family;
    return static_cast<unsigned>(
        std::count_if(family.begin(), family.end(), [](const Member& m) { return !m.isPartner && !(m.age >= ADULT_AGE); }));
}

// Packs the household into two digits, adults in the tens and children in the ones. A couple with
// two children gives 22; a single parent of six gives 15, because the children stop at 5.
int LibraryFigures::familyId(bool future) const
{
    return static_cast<int>(10 * getNumAdults(future) + std::min(5u, getNumChildren(future)));
}

int LibraryFigures::age() const
{
    return _employee.masterdata().age();
}

int LibraryFigures::mpAge() const
{
    return _employee.masterdata().marriagePartnerAge();
}

QString LibraryFigures::mpSex() const
{
    return _employee.masterdata().marriagePartnerSex();
}

// The record writes "w" for female while readers of this getter expect "f"; other values pass
// through unchanged.
QString LibraryFigures::sex() const
{
    const QString sex = _employee.masterdata().sex();
    return sex == u"w" ? QStringLiteral("f") : sex;
}

// The blank is put in unconditionally, so an empty first or last name leaves it at the edge of the
// text.
QString LibraryFigures::name() const
{
    return _employee.masterdata().firstName() + u' ' + _employee.masterdata().lastName();
}

// Cuts the age to its decade and holds it between 30 and 50: 25 gives 30, 47 gives 40, 63 gives
// 50.
int LibraryFigures::normalizedAge() const
{
    return std::min(50, 10 * std::max(3, age() / 10));
}

// Zero months are written out as well: 67 and 0 give "67 Jahre und 0 Monate".
QString LibraryFigures::pensionAge() const
{
    const MasterData& data = _employee.masterdata();
    return QStringLiteral("%1 Jahre und %2 Monate").arg(data.regelrentenalterYears).arg(data.regelrentenalterMonths);
}

QDate LibraryFigures::pensionStartDate() const
{
    return _employee.masterdata().regelRentenbeginn();
}

double LibraryFigures::pensionReduction() const
{
    return _employee.masterdata().pensionReduction();
}

QString LibraryFigures::pensionAgeSuperLongInsured() const
{
    return _employee.masterdata().pensionAgeSuperLongInsured();
}

QDate LibraryFigures::pensionStartDateLongInsured() const
{
    return _employee.masterdata().pensionStartDateLongInsured();
}

QDate LibraryFigures::pensionStartDateSuperLongInsured() const
{
    return _employee.masterdata().pensionStartDateSuperLongInsured();
}

QDate LibraryFigures::pensionStartDateDisabled() const
{
    return _employee.masterdata().pensionStartDateDisabled();
}

QString LibraryFigures::ageDisPens() const
{
    return _employee.masterdata().ageDisPens();
}

double LibraryFigures::svRenteBesteuerungsanteil() const
{
    return _employee.masterdata().svRenteBesteuerungsanteil();
}

// Cut, not rounded like the euro getters: 149.9 gives 149.
int LibraryFigures::initialConversionValue() const
{
    return FormatHelper::cutToInt(_employee.masterdata().dcAmount());
}

QStringList LibraryFigures::dcHelpLayerKeys() const
{
    return _employee.masterdata().dcHelpLayerKeys();
}

bool LibraryFigures::isMarried() const
{
    return _employee.masterdata().inRelationship();
}

// The age of 27 itself already counts.
bool LibraryFigures::isOlderThan27YearsOld() const
{
    return age() >= 27;
}

bool LibraryFigures::isOlderThan55YearsOld() const
{
    return age() >= 55;
}

// Includes 27 and excludes 55, so nobody is in this group and in the group from 55 on at once.
bool LibraryFigures::isBetween27and55YearsOld() const
{
    return age() >= 27 && age() < 55;
}

bool LibraryFigures::bornBefore1962() const
{
    return _employee.masterdata().bornBefore1962();
}

bool LibraryFigures::bornAfter1961() const
{
    return _employee.masterdata().bornAfter1961();
}

bool LibraryFigures::marriedBefore2002() const
{
    return _employee.masterdata().marriedBefore2002();
}

QString LibraryFigures::firstClaimName() const
{
    return _employee.masterdata().firstClaimName();
}

QString LibraryFigures::secClaimName() const
{
    return _employee.masterdata().secClaimName();
}

QString LibraryFigures::secClaimNameTwo() const
{
    return _employee.masterdata().secClaimNameTwo();
}

bool LibraryFigures::isKapitalWandler() const
{
    return _employee.masterdata().isKapitalWandler;
}

double LibraryFigures::kVPVSatzInPercentageForVideo() const
{
    return _employee.vorraussichtlichenKVPVSatzInProzent();
}

double LibraryFigures::salary() const
{
    return money(_employee.salary().salary());
}

double LibraryFigures::additionalIncome() const
{
    return money(_employee.salary().additionalIncome());
}

double LibraryFigures::incomeBrutto() const
{
    return money(_employee.salary().gesamtBrutto());
}

double LibraryFigures::incomeNetto() const
{
    return money(_employee.salary().gesamtNetto());
}

double LibraryFigures::svPension() const
{
    return money(_employee.pensions().svPension());
}

double LibraryFigures::companyPension() const
{
    return money(_employee.pensions().betriebsrente());
}

double LibraryFigures::firstClaimAmount() const
{
    return money(_employee.pensions().firstClaimAmount());
}

double LibraryFigures::secClaimAmount() const
{
    return money(_employee.pensions().secClaimAmount());
}

double LibraryFigures::secClaimAmountTwo() const
{
    return money(_employee.pensions().secClaimAmountTwo());
}

double LibraryFigures::previousDcBenefits() const
{
    return money(_employee.pensions().previousDcBenefits());
}

double LibraryFigures::onwardDcBenefits() const
{
    return money(_employee.pensions().onwardDcBenefits());
}

double LibraryFigures::previousKapitalWandlungAsPension() const
{
    return money(_employee.pensions().previousKapitalWandlungAsPension());
}

double LibraryFigures::onwardKapitalWandlungAsPension() const
{
    return money(_employee.pensions().onwardKapitalWandlungAsPension());
}

double LibraryFigures::additionalPensionMonthly() const
{
    return money(_employee.pensions().additionalPensionMonthly());
}

double LibraryFigures::additionalInvestmentAsPension() const
{
    return money(_employee.pensions().additionalInvestmentAsPension());
}

double LibraryFigures::pensionsBrutto() const
{
    return money(_employee.pensions().gesamtBrutto());
}

double LibraryFigures::pensionsNetto() const
{
    return money(_employee.pensions().gesamtNetto());
}

// Not const, unlike the getters around it, so it cannot be called on a const LibraryFigures.
double LibraryFigures::calcFutureNettoWithoutFutureDC()
{
    return money(_employee.pensions().gesamtNettoWithoutOnwardDC());
}

double LibraryFigures::totalExpenses() const
{
    return money(_employee.expenses().presentExpenses());
}

double LibraryFigures::totalExpensesFuture() const
{
    return money(_employee.expenses().futureExpenses());
}

// The flag picks the amount at the pension start or today's, and the picked amount is rounded
// afterwards. The four getters below follow the same pattern.
double LibraryFigures::getPetExpense(bool future) const
{
    const Expenses& e = _employee.expenses();
    return money(future ? e.getPetExpensesFuture() : e.getPetExpenses());
}

double LibraryFigures::getVacationExpense(bool future) const
{
    const Expenses& e = _employee.expenses();
    return money(future ? e.getVacationExpensesFuture() : e.getVacationExpenses());
}

double LibraryFigures::getHousingExpense(bool future) const
{
    const Expenses& e = _employee.expenses();
    return money(future ? e.getHousingExpenseFuture() : e.getHousingExpenses());
}

double LibraryFigures::getTransportExpense(bool future) const
{
    const Expenses& e = _employee.expenses();
    return money(future ? e.getTransportExpensesFuture() : e.getTransportExpenses());
}

double LibraryFigures::getFamilyExpense(bool future) const
{
    const Expenses& e = _employee.expenses();
    return money(future ? e.getFamilyExpensesFuture() : e.getFamilyExpenses());
}

// Left unrounded, so it may carry cents where the total expenses above do not.
double LibraryFigures::getSupplyTargetGapValue() const
{
    return _employee.versorgungsLuecke();
}

double LibraryFigures::getSupplyTargetClosingValue()
{
    return _employee.optimaleWandlung();
}

VersorgungVO LibraryFigures::calcDiagrammVO() const
{
    return _employee.versorgung();
}

double LibraryFigures::dcSuggestionStepSize() const
{
    return _employee.pensions().stepSizeDCAmount();
}

int LibraryFigures::maximumDCAmount() const
{
    return _employee.pensions().maximumDCAmount();
}

int LibraryFigures::minimumDCAmount() const
{
    return _employee.pensions().minimumDCAmount();
}
