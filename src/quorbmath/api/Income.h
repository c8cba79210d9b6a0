#pragma once

class MasterData;

// The tax rules the library applies to both of its incomes, the salary of
// today and the pension at the regular start: the income tax from the
// five-zone tariff with splitting for couples, the church tax and the
// solidarity surcharge. All amounts are yearly euros.
class Income
{
public:
    // The record is shared with the rest of the employee model and must
    // outlive this object.
    explicit Income(const MasterData& masterData);
    // Kept by reference: a temporary record would not outlive it.
    explicit Income(const MasterData&& masterData) = delete;

    // Income tax of a yearly taxable amount in whole euros; for an employee in
    // a relationship twice the tax of half the amount. Negative amounts give 0.
    double getEKSteuer(double stpflBrutto) const;
    // Church tax on a yearly income tax: 8 % in the states "01" and "03", 9 %
    // elsewhere (built-in rates), 0 without church membership. Not rounded.
    double getKirchenSt(double ekSteuer) const;
    // Solidarity surcharge: 0 up to the exemption limit (doubled for couples),
    // above it the smaller of the full rate on the tax and the phase-in rate
    // on the tax above the limit. Not rounded.
    double getSoliZ(double ekSteuer) const;

protected:
    const MasterData& masterData() const { return _masterData; }

private:
    static double evalEkStPolynom(double stpflBrutto);

    const MasterData& _masterData;
};
