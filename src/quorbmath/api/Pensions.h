#pragma once

#include "quorbmath/api/Income.h"
#include "quorbmath/api/RuleTables.h"

class DumbDate;
class QString;

// The pension side of one employee's model: the statutory pension, the three
// company-pension claims, past and onward deferred compensation by ruleset,
// the capital-conversion pensions and other pensions, their gross sum, the
// bounds of the conversion slider, and the net pension after tax, health and
// care contributions.
//
// Amounts are monthly euros at their nominal value in the year of the
// regular pension start, except the onward conversion amount of the capital
// rulesets ("ZORIZAD", "MANAGER"), which is a yearly capital sum. Nothing is
// rounded: every read computes from the fields, the
// record, the constants and today's date; the plan of the first claim is
// resolved from its policy code once, and the onward deferred compensation
// of the annuity rulesets, a loop over the years to the pension start that
// every figure of a recompute asks for, is kept with the inputs it was
// summed from until one of them changes.
class Pensions : public Income
{
public:
    // The record must outlive this object.
    explicit Pensions(const MasterData& masterData);
    // Kept by reference: a temporary record would not outlive it.
    explicit Pensions(const MasterData&& masterData) = delete;

    // Setting it recomputes the first claim for the plans that subtract half
    // the statutory pension ("9004", "9103").
    double svPension() const { return _svPension; }
    void setSvPension(double value);
    double firstClaimAmount() const { return _firstClaimAmount; }
    void setFirstClaimAmount(double value) { _firstClaimAmount = value; }
    double secClaimAmount() const { return _secClaimAmount; }
    void setSecClaimAmount(double value) { _secClaimAmount = value; }
    double secClaimAmountTwo() const { return _secClaimAmountTwo; }
    void setSecClaimAmountTwo(double value) { _secClaimAmountTwo = value; }
    double additionalPensionMonthly() const { return _additionalPensionMonthly; }
    void setAdditionalPensionMonthly(double value) { _additionalPensionMonthly = value; }
    double additionalInvestmentAsPension() const { return _additionalInvestmentAsPension; }
    void setAdditionalInvestmentAsPension(double value) { _additionalInvestmentAsPension = value; }
    double previousKapitalWandlungAsPension() const { return _previousKapitalWandlungAsPension; }
    void setPreviousKapitalWandlungAsPension(double value) { _previousKapitalWandlungAsPension = value; }
    // Monthly amount, or yearly capital in the capital rulesets.
    double onwardWandlung() const { return _onwardWandlung; }
    void setOnwardWandlung(double value) { _onwardWandlung = value; }

    // Sum of the three claims.
    double betriebsrente() const;
    double previousDcBenefits() const;
    double onwardDcBenefits() const;
    double onwardKapitalWandlungAsPension() const;
    double gesamtBrutto() const;

    int minimumDCAmount() const;
    int maximumDCAmount() const;
    int stepSizeDCAmount() const;

    double geaendertesVersorgungswerk() const;
    double vo2000() const;

    // Net pension, monthly, future value.
    double gesamtNetto() const;
    // The net pension with an onward conversion amount of 0; the amount is
    // put back before it returns.
    double gesamtNettoWithoutOnwardDC();
    // Taxable yearly part of the other monthly pension, today's value.
    double stpflSonstigeRente() const;
    // Old-age relief and pension allowance of the pension-start year; 0 from
    // MAX_VFB_YEAR on.
    double aebFaktor() const;
    double aebGrenze() const;
    double vfbFaktor() const;
    double vfbGrenze() const;
    double vfbZuschlag() const;

    // Library-internal, yearly amounts of the net pension: the taxable share
    // of the statutory pension in percent, the taxable parts in today's
    // values, the company pensions in today's values, the pension allowance
    // of a yearly amount, and the health and care contributions in future
    // values.
    double versteuerung() const;
    double stpflSvRente() const;
    double betriebsrenteOhneTrend() const;
    double getVersorgungsfreibetrag(double yearly) const;
    double stpflBetriebsrente() const;
    double stpflRente() const;
    double kvBeitrag() const;
    double pvBeitrag() const;

    // Library-internal: the estimate and the formulas of the plans.
    double approximatedSvPension() const;
    double betriebsrenteVELMORA02_89() const;
    double betriebsrenteVELMORA12_89() const;
    double neuesVersorgungswerk() const;
    double vo2002vo2004() const;
    double vo2003() const;

private:
    // The company plans computed by policy code.
    enum class Plan { OTHER, VL_19_12_89, VL_09_02_89, GEAENDERT, NEU, VO2003, VO2000, UNTRENDED };
    static Plan planOf(const QString& code);

    // Monthly payment of a 240-month annuity bought by a capital.
    static double getPensionFromInvestment(double capital);
    void recalculateBetriebsrente();
    bool quorbDependsOnSvPension() const;
    double nachverzinse(double amount) const;
    // The annuity factors of the conversion ruleset; throws for the capital rulesets.
    const IndexedTable<double>& verrentungsfaktoren() const;
    double addEinkommenstrend(double value) const;
    double removeEinkommenstrend(double value) const;
    int yearsTillPension() const;
    double entgeltpunkte() const;
    static int estimateStartOfPayment(double ratio);
    static int estimatePaidYears(int endAge, int startAge);
    double ruhegeldSatz() const;
    double sumup(const DumbDate& from, const DumbDate& to, double amount) const;

    // The old-age relief (relief) or pension allowance row of the start year.
    RuleTables::Allowance allowance(bool relief) const;
    // The yearly company pensions before the allowance, today's value.
    double versorgungsbezuege() const;

    // What the onward deferred compensation of the annuity rulesets was
    // summed from: the years and months of its three dates, the amounts, the
    // birth year, the ruleset and the tables' generation.
    struct DcSumInputs
    {
        int startYear = 0, startMonth = 0;
        int nextYear = 0, nextMonth = 0;
        int endYear = 0, endMonth = 0;
        int birthYear = 0;
        int ruleset = 0;
        double dcAmount = 0;
        double onwardWandlung = 0;
        unsigned tables = 0;
        bool operator==(const DcSumInputs&) const = default;
    };
    struct DcSum
    {
        DcSumInputs inputs;
        double value = 0;
        bool valid = false;
    };

    Plan _plan;
    mutable DcSum _dcSum;
    double _svPension = 0;
    double _firstClaimAmount = 0;
    double _secClaimAmount = 0;
    double _secClaimAmountTwo = 0;
    double _additionalPensionMonthly = 0;
    double _additionalInvestmentAsPension = 0;
    double _onwardWandlung = 0;
    double _previousKapitalWandlungAsPension = 0;
};
