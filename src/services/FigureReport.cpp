#include "services/FigureReport.h"

#include "quorbmath/api/VersorgungVO.h"
#include "services/ExpenseIDs.h"
#include "services/FigureSink.h"
#include "services/QuorbService.h"

#include <QDate>
#include <QJsonArray>
#include <QStringList>

#include <cmath>
#include <initializer_list>

namespace {

// The options the price of each expense id is asked for: the option ids of
// pets, vacations, housing and transport, the number of adults for the
// partner's share, the number of children (up to the most a family holds)
// for the children's share. The household price (id 4) takes no option.
struct PricedId
{
    qint32 id;
    std::initializer_list<qint32> options;
};

const PricedId PRICED_IDS[] = {
    {ExpenseIDs::ID_PET, {ExpenseIDs::PET_NO_PET, ExpenseIDs::PET_SMALL, ExpenseIDs::PET_MIDDLE, ExpenseIDs::PET_BIG}},
    {ExpenseIDs::ID_VACATION,
     {ExpenseIDs::VACATION_NONE, ExpenseIDs::VACATION_LOW_BUDGET, ExpenseIDs::VACATION_MODERATE,
      ExpenseIDs::VACATION_EXPENSIVE}},
    {ExpenseIDs::ID_HOUSING,
     {ExpenseIDs::HOUSING_FLAT_RENTED, ExpenseIDs::HOUSING_FLAT_OWNED, ExpenseIDs::HOUSING_TOWNHOUSE_RENTED,
      ExpenseIDs::HOUSING_TOWNHOUSE_OWNED, ExpenseIDs::HOUSING_SINGLE_HOUSE_RENTED,
      ExpenseIDs::HOUSING_SINGLE_HOUSE_OWNED}},
    {ExpenseIDs::ID_TRANSPORT,
     {ExpenseIDs::TRANSPORT_PEDESTRIAN, ExpenseIDs::TRANSPORT_BICYCLE, ExpenseIDs::TRANSPORT_BUS,
      ExpenseIDs::TRANSPORT_MOTORBIKE, ExpenseIDs::TRANSPORT_CAR_SMALL_BUDGET, ExpenseIDs::TRANSPORT_CAR_MODERATE,
      ExpenseIDs::TRANSPORT_CAR_EXPENSIVE}},
    {ExpenseIDs::ID_PARTNER, {ExpenseIDs::PARTNER_NO, ExpenseIDs::PARTNER_YES}},
    {ExpenseIDs::ID_CHILDREN, {0, 1, 2, 3, 4, 5}},
};

constexpr qint32 FIRST_ID = ExpenseIDs::ID_ADDITIONAL_INCOME;
constexpr qint32 LAST_ID = ExpenseIDs::ID_INCOME_CAPITAL_CHANGE_FUTURE;

class JsonSink : public FigureSink
{
public:
    QJsonObject figures;

    void put(const FigureKey& key, double value) override { insert(key, number(value)); }
    void put(const FigureKey& key, int value) override { insert(key, value); }
    void put(const FigureKey& key, unsigned value) override { insert(key, qint64(value)); }
    void put(const FigureKey& key, bool value) override { insert(key, value); }
    void put(const FigureKey& key, const QString& value) override { insert(key, value); }
    void put(const FigureKey& key, const QStringList& value) override
    {
        insert(key, QJsonArray::fromStringList(value));
    }
    void put(const FigureKey& key, const QDate& value) override { insert(key, value.toString(Qt::ISODate)); }
    void put(const FigureKey& key, const VersorgungVO& vo) override
    {
        QJsonObject split;
        split.insert("versorgungsLueckePercentage", number(vo.versorgungsLueckePercentage()));
        split.insert("svPensionPercentage", number(vo.svPensionPercentage()));
        split.insert("companyPensionPercentage", number(vo.companyPensionPercentage()));
        split.insert("deferredCompensationCurrentPercentage", number(vo.deferredCompensationCurrentPercentage()));
        split.insert("deferredCompensationPercentage", number(vo.deferredCompensationPercentage()));
        split.insert("additionalIncomePercentage", number(vo.additionalIncomePercentage()));
        insert(key, split);
    }

private:
    static QJsonValue number(double value) { return std::isfinite(value) ? QJsonValue(value) : QJsonValue(); }
    void insert(const FigureKey& key, const QJsonValue& value) { figures.insert(key.text(), value); }
};

} // namespace

void FigureReport::walk(const QuorbService& service, FigureSink& sink)
{
    walkRecordValues(service, sink);
    walkMoney(service, sink);
    walkConversion(service, sink);
    walkPrices(service, sink);
    walkRecords(service, sink);
}

QJsonObject FigureReport::collect(const QuorbService& service)
{
    JsonSink sink;
    walk(service, sink);
    return sink.figures;
}

void FigureReport::walkRecordValues(const QuorbService& s, FigureSink& sink)
{
    sink.put(FigureKey("age"), s.age());
    sink.put(FigureKey("mpAge"), s.mpAge());
    sink.put(FigureKey("mpSex"), s.mpSex());
    sink.put(FigureKey("sex"), s.sex());
    sink.put(FigureKey("name"), s.name());
    sink.put(FigureKey("normalizedAge"), s.normalizedAge());
    sink.put(FigureKey("pensionAge"), s.pensionAge());
    sink.put(FigureKey("pensionStartDate"), s.pensionStartDate());
    sink.put(FigureKey("pensionReduction"), s.pensionReduction());
    sink.put(FigureKey("pensionAgeSuperLongInsured"), s.pensionAgeSuperLongInsured());
    sink.put(FigureKey("pensionStartDateLongInsured"), s.pensionStartDateLongInsured());
    sink.put(FigureKey("pensionStartDateSuperLongInsured"), s.pensionStartDateSuperLongInsured());
    sink.put(FigureKey("pensionStartDateDisabled"), s.pensionStartDateDisabled());
    sink.put(FigureKey("ageDisPens"), s.ageDisPens());
    sink.put(FigureKey("svRenteBesteuerungsanteil"), s.svRenteBesteuerungsanteil());
    sink.put(FigureKey("initialConversionValue"), s.initialConversionValue());
    sink.put(FigureKey("dcHelpLayerKeys"), s.dcHelpLayerKeys());
    sink.put(FigureKey("isMarried"), s.isMarried());
    sink.put(FigureKey("isOlderThan27YearsOld"), s.isOlderThan27YearsOld());
    sink.put(FigureKey("isOlderThan55YearsOld"), s.isOlderThan55YearsOld());
    sink.put(FigureKey("isBetween27and55YearsOld"), s.isBetween27and55YearsOld());
    sink.put(FigureKey("bornBefore1962"), s.bornBefore1962());
    sink.put(FigureKey("bornAfter1961"), s.bornAfter1961());
    sink.put(FigureKey("marriedBefore2002"), s.marriedBefore2002());
    sink.put(FigureKey("firstClaimName"), s.firstClaimName());
    sink.put(FigureKey("secClaimName"), s.secClaimName());
    sink.put(FigureKey("secClaimNameTwo"), s.secClaimNameTwo());
    sink.put(FigureKey("isKapitalWandler"), s.isKapitalWandler());
    sink.put(FigureKey("kVPVSatzInPercentageForVideo"), s.kVPVSatzInPercentageForVideo());
}

void FigureReport::walkMoney(const QuorbService& s, FigureSink& sink)
{
    sink.put(FigureKey("salary"), s.salary());
    sink.put(FigureKey("additionalIncome"), s.additionalIncome());
    sink.put(FigureKey("incomeBrutto"), s.incomeBrutto());
    sink.put(FigureKey("incomeNetto"), s.incomeNetto());
    sink.put(FigureKey("svPension"), s.svPension());
    sink.put(FigureKey("companyPension"), s.companyPension());
    sink.put(FigureKey("pensionBenefits"), s.pensionBenefits());
    sink.put(FigureKey("firstClaimAmount"), s.firstClaimAmount());
    sink.put(FigureKey("secClaimAmount"), s.secClaimAmount());
    sink.put(FigureKey("secClaimAmountTwo"), s.secClaimAmountTwo());
    sink.put(FigureKey("previousDcBenefits"), s.previousDcBenefits());
    sink.put(FigureKey("dcBenefits"), s.dcBenefits());
    sink.put(FigureKey("onwardDcBenefits"), s.onwardDcBenefits());
    sink.put(FigureKey("previousKapitalWandlungAsPension"), s.previousKapitalWandlungAsPension());
    sink.put(FigureKey("onwardKapitalWandlungAsPension"), s.onwardKapitalWandlungAsPension());
    sink.put(FigureKey("additionalPensionMonthly"), s.additionalPensionMonthly());
    sink.put(FigureKey("additionalInvestmentAsPension"), s.additionalInvestmentAsPension());
    sink.put(FigureKey("pensionsBrutto"), s.pensionsBrutto());
    sink.put(FigureKey("pensionsNetto"), s.pensionsNetto());
    sink.put(FigureKey("calcFutureNettoPension"), s.calcFutureNettoPension());
    sink.put(FigureKey("calcFutureNettoWithoutFutureDC"), s.calcFutureNettoWithoutFutureDC());
    sink.put(FigureKey("totalExpenses"), s.totalExpenses());
    sink.put(FigureKey("totalExpensesFuture"), s.totalExpensesFuture());
    sink.put(FigureKey("supplyTargetValue"), s.supplyTargetValue());
    for (const bool future : {false, true}) {
        sink.put(FigureKey("getPetExpense").mode(future), s.getPetExpense(future));
        sink.put(FigureKey("getVacationExpense").mode(future), s.getVacationExpense(future));
        sink.put(FigureKey("getHousingExpense").mode(future), s.getHousingExpense(future));
        sink.put(FigureKey("getTransportExpense").mode(future), s.getTransportExpense(future));
        sink.put(FigureKey("getFamilyExpense").mode(future), s.getFamilyExpense(future));
        sink.put(FigureKey("getNumAdults").mode(future), s.getNumAdults(future));
        sink.put(FigureKey("getNumChildren").mode(future), s.getNumChildren(future));
    }
}

void FigureReport::walkConversion(const QuorbService& s, FigureSink& sink)
{
    sink.put(FigureKey("getSupplyTargetGapValue"), s.getSupplyTargetGapValue());
    sink.put(FigureKey("getSupplyTargetClosingValue"), s.getSupplyTargetClosingValue());
    sink.put(FigureKey("calcDiagrammVO"), s.calcDiagrammVO());
    sink.put(FigureKey("dcSuggestionStepSize"), s.dcSuggestionStepSize());
    sink.put(FigureKey("maximumDCAmount"), s.maximumDCAmount());
    sink.put(FigureKey("minimumDCAmount"), s.minimumDCAmount());
}

void FigureReport::walkPrices(const QuorbService& s, FigureSink& sink)
{
    for (const bool future : {false, true}) {
        sink.put(FigureKey("calcExpensesById").number(ExpenseIDs::ID_FAMILY).mode(future),
                 s.calcExpensesById(ExpenseIDs::ID_FAMILY, future));
        for (const PricedId& priced : PRICED_IDS)
            for (const qint32 option : priced.options)
                sink.put(FigureKey("calcExpensesById").number(priced.id).mode(future).number(option),
                         s.calcExpensesById(priced.id, future, quint32(option)));
    }
}

void FigureReport::walkRecords(const QuorbService& s, FigureSink& sink)
{
    for (const bool future : {false, true}) {
        for (qint32 id = FIRST_ID; id <= LAST_ID; ++id) {
            sink.put(FigureKey("getSelectionForId").number(id).mode(future), s.getSelectionForId(id, future));
            sink.put(FigureKey("getManualValueForId").number(id).mode(future), s.getManualValueForId(id, future));
        }
    }
}
