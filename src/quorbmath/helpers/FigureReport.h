/*
 * Calls the getters of a source one after another and gathers their results in a flat JSON object.
 * The type a getter returns selects the json overload that converts its value, so collect itself
 * needs no knowledge of types. Only the percentage split becomes an object of its own. The source
 * is a template parameter, which ties this header to no service class; it just has to offer every
 * getter that collect names.
 */
#pragma once

#include "quorbmath/api/VersorgungVO.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cmath>

// Every figure the pension service hands out, as one JSON object keyed by the
// service's getter names ("incomeBrutto", "getSupplyTargetGapValue", ...;
// getters with a mode argument appear once per mode, as "getPetExpense(true)").
// The source is anything with the service's getters (the pension service in
// quorb-calc and its tests). Numbers that are no number (a search without result)
// are written as null; dates as "yyyy-MM-dd".
class FigureReport
{
public:
    // The source is taken by non-const reference, so its getters need not be const. An exception
    // from a getter leaves collect at once, and no partial report is returned.
    template<typename Source>
    static QJsonObject collect(Source& source);

private:
    // Infinities become null as well, since JSON has no form for them either.
    static QJsonValue json(double value) { return std::isfinite(value) ? QJsonValue(value) : QJsonValue(); }
    static QJsonValue json(int value) { return QJsonValue(value); }
    // QJsonValue has no constructor for unsigned, and the call would be ambiguous without the
    // cast; qint64 holds the whole range of a 32-bit unsigned.
    static QJsonValue json(unsigned value) { return QJsonValue(static_cast<qint64>(value)); }
    // Needed beside the int overload: a bool would otherwise be promoted to int and appear as 0 or
    // 1 instead of false or true.
    static QJsonValue json(bool value) { return QJsonValue(value); }
    static QJsonValue json(const QString& value) { return QJsonValue(value); }
    static QJsonValue json(const QStringList& value) { return QJsonArray::fromStringList(value); }
    // An invalid date gives an empty text, not null, so readers of the report have to expect both
    // forms of a missing value.
    static QJsonValue json(const QDate& value) { return value.toString(Qt::ISODate); }
    // The time of day is dropped, and the date is the one in the value's own time zone.
    static QJsonValue json(const QDateTime& value) { return value.date().toString(Qt::ISODate); }
    static QJsonValue json(const VersorgungVO& vo);
};

// The body has to stay in the header, because the compiler needs it wherever collect is used with
// a new source type.
template<typename Source>
QJsonObject FigureReport::collect(Source& s)
{
    QJsonObject figures;
    // Overload resolution happens per call on the getter's return type. A getter with a new type
    // needs its own json overload here, or the call may fail to compile or settle for an implicit
    // conversion, such as a char pointer turning into a bool.
    const auto put = [&figures](const char* key, const auto& value) { figures.insert(key, json(value)); };

    // QJsonObject sorts its keys, so the order of these calls does not show in the report. A key
    // used twice would silently replace the earlier value.
    put("age", s.age());
    put("mpAge", s.mpAge());
    put("mpSex", s.mpSex());
    put("sex", s.sex());
    put("name", s.name());
    put("normalizedAge", s.normalizedAge());
    put("pensionAge", s.pensionAge());
    put("pensionStartDate", s.pensionStartDate());
    put("pensionReduction", s.pensionReduction());
    put("pensionAgeSuperLongInsured", s.pensionAgeSuperLongInsured());
    put("pensionStartDateLongInsured", s.pensionStartDateLongInsured());
    put("pensionStartDateSuperLongInsured", s.pensionStartDateSuperLongInsured());
    put("pensionStartDateDisabled", s.pensionStartDateDisabled());
    put("ageDisPens", s.ageDisPens());
    put("svRenteBesteuerungsanteil", s.svRenteBesteuerungsanteil());
    put("initialConversionValue", s.initialConversionValue());
    put("dcHelpLayerKeys", s.dcHelpLayerKeys());
    put("isMarried", s.isMarried());
    put("isOlderThan27YearsOld", s.isOlderThan27YearsOld());
    put("isOlderThan55YearsOld", s.isOlderThan55YearsOld());
    put("isBetween27and55YearsOld", s.isBetween27and55YearsOld());
    put("bornBefore1962", s.bornBefore1962());
    put("bornAfter1961", s.bornAfter1961());
    put("marriedBefore2002", s.marriedBefore2002());
    put("firstClaimName", s.firstClaimName());
    put("secClaimName", s.secClaimName());
    put("secClaimNameTwo", s.secClaimNameTwo());
    put("isKapitalWandler", s.isKapitalWandler());
    put("kVPVSatzInPercentageForVideo", s.kVPVSatzInPercentageForVideo());

    put("salary", s.salary());
    put("additionalIncome", s.additionalIncome());
    put("incomeBrutto", s.incomeBrutto());
    put("incomeNetto", s.incomeNetto());
    put("svPension", s.svPension());
    put("companyPension", s.companyPension());
    put("pensionBenefits", s.pensionBenefits());
    put("firstClaimAmount", s.firstClaimAmount());
    put("secClaimAmount", s.secClaimAmount());
    put("secClaimAmountTwo", s.secClaimAmountTwo());
    put("previousDcBenefits", s.previousDcBenefits());
    put("dcBenefits", s.dcBenefits());
    put("onwardDcBenefits", s.onwardDcBenefits());
    put("previousKapitalWandlungAsPension", s.previousKapitalWandlungAsPension());
    put("onwardKapitalWandlungAsPension", s.onwardKapitalWandlungAsPension());
    put("additionalPensionMonthly", s.additionalPensionMonthly());
    put("additionalInvestmentAsPension", s.additionalInvestmentAsPension());
    put("pensionsBrutto", s.pensionsBrutto());
    put("pensionsNetto", s.pensionsNetto());
    put("calcFutureNettoPension", s.calcFutureNettoPension());
    put("calcFutureNettoWithoutFutureDC", s.calcFutureNettoWithoutFutureDC());
    put("totalExpenses", s.totalExpenses());
    put("totalExpensesFuture", s.totalExpensesFuture());
    put("supplyTargetValue", s.supplyTargetValue());
    // Each getter with a mode runs twice, once per mode, and both results stay side by side under
    // different keys, such as "getNumAdults(false)" and "getNumAdults(true)".
    for (const bool future : {false, true}) {
        const QString mode = future ? QStringLiteral("(true)") : QStringLiteral("(false)");
        // These keys are built at run time as QString, so they go to insert directly; put accepts
        // only a char pointer as key.
        figures.insert("getPetExpense" + mode, json(s.getPetExpense(future)));
        figures.insert("getVacationExpense" + mode, json(s.getVacationExpense(future)));
        figures.insert("getHousingExpense" + mode, json(s.getHousingExpense(future)));
        figures.insert("getTransportExpense" + mode, json(s.getTransportExpense(future)));
        figures.insert("getFamilyExpense" + mode, json(s.getFamilyExpense(future)));
        figures.insert("getNumAdults" + mode, json(s.getNumAdults(future)));
        figures.insert("getNumChildren" + mode, json(s.getNumChildren(future)));
    }

    put("getSupplyTargetGapValue", s.getSupplyTargetGapValue());
    put("getSupplyTargetClosingValue", s.getSupplyTargetClosingValue());
    put("calcDiagrammVO", s.calcDiagrammVO());
    put("dcSuggestionStepSize", s.dcSuggestionStepSize());
    put("maximumDCAmount", s.maximumDCAmount());
    put("minimumDCAmount", s.minimumDCAmount());
    return figures;
}
