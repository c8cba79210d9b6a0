#pragma once

#include "quorbmath/api/Income.h"

// The employee's income of today: the monthly gross (salary plus additional
// income) and the monthly net after income tax, solidarity surcharge, church
// tax and the employee's shares of pension, unemployment, health and care
// insurance. Nothing is cached; every read computes from the current values.
// The yearly figures are library-internal.
class Salary : public Income
{
public:
    explicit Salary(const MasterData& masterData);
    // Kept by reference: a temporary record would not outlive it.
    explicit Salary(const MasterData&& masterData) = delete;

    // Monthly gross salary; starts at the record's "BeforeTax".
    double salary() const { return _salary; }
    void setSalary(double value) { _salary = value; }
    // Further monthly income, taxed and insured like salary; starts at 0.
    double additionalIncome() const { return _additionalIncome; }
    void setAdditionalIncome(double value) { _additionalIncome = value; }

    double gesamtBrutto() const;
    double gesamtNetto() const;

    double steuerpflichtigesGesamtBrutto() const;
    // Share of the pension contribution in the lump sum, by the regular start year.
    double begrenzungsfaktor() const;
    double vorsorgePauschale() const;
    // With the reduced rate of the lump sum when ermaessigt is true.
    double getKVBeitrag(bool ermaessigt) const;
    double getPVBeitrag() const;
    double getAVBeitrag() const;
    double getRVBeitrag() const;

private:
    double yearlyBrutto() const;

    double _salary;
    double _additionalIncome = 0;
};
