#pragma once

#include "quorbmath/helpers/DumbDate.h"

#include <QString>

// Six monthly expense categories (transport, family, pet, housing, vacation,
// additional), each with today's amount and an amount at the regular pension
// start: projected year by year with the category's yearly price increases,
// or set by hand. Projections are fixed when an amount is set.
//
// The flag `future` of the setters selects the hand-set amount at the pension
// start instead of today's amount; a hand-set amount of 0 switches it off.
// Option ids outside the price tables throw std::runtime_error ("Unknown
// Family ID", "Unknown Vacation ID", "Unknown Housing ID", "Unknown Transport
// ID", "Unknown Pet ID").
class Expenses
{
public:
    explicit Expenses(const DumbDate& regelRentenbeginn);

    void updateTransportExpensesByValue(double value, bool future = false);
    void updatePetExpensesByValue(double value, bool future = false);
    void updateHousingExpensesByValue(double value, bool future = false);
    void updateVacationExpensesByValue(double value, bool future = false);
    void updateFamilyExpensesByValue(double value, bool future = false);
    void updateAdditionalExpenses(double expenses, bool future);

    void updateTransportExpensesById(int transportId, bool future = false);
    void updatePetExpensesById(int petId, bool future = false);
    // Today's price of today's household; the projection starts from today's
    // price of the household at the pension start.
    void updateHousingExpenses(int houseId, int familyId, int familyIdFuture, bool future = false);
    void updateVacationExpenses(int vacationId, int familyId, int familyIdFuture, bool future = false);
    // A hand-set amount at the pension start stays in force.
    void updateFamilyExpensesById(int familyIdPresent, int familyIdFuture);
    // Today's price of the household as the hand-set amount at the pension start.
    void updateFamilyExpensesFutureById(int familyIdPresent);

    double getTransportExpenses() const { return _transport.present(); }
    double getFamilyExpenses() const { return _family.present(); }
    double getPetExpenses() const { return _pet.present(); }
    double getHousingExpenses() const { return _housing.present(); }
    double getVacationExpenses() const { return _vacation.present(); }
    double getAdditionalExpenses() const { return _additional.present(); }
    double getTransportExpensesFuture() const { return _transport.future(); }
    double getFamilyExpensesFuture() const { return _family.future(); }
    double getPetExpensesFuture() const { return _pet.future(); }
    double getHousingExpenseFuture() const { return _housing.future(); }
    double getVacationExpensesFuture() const { return _vacation.future(); }
    double getAdditionalExpensesFuture() const { return _additional.future(); }

    double presentExpenses() const;
    double futureExpenses() const;

    // Family ids are 10 x adults + children (10 to 15, 20 to 25).
    static QString familyIdToString(int id);
    static QString vacationIdToString(int id);
    static QString housingIdToString(int id);
    static QString transportIdToString(int id);
    static QString petIdToString(int id);

private:
    class Expense
    {
    public:
        Expense(double presentExpense = 0, double futureExpense = 0);
        double present() const { return _present; }
        void setPresent(double value) { _present = value; }
        // The hand-set amount where one is set, else the projection.
        double future() const;
        void setFuture(double value) { _manualFuture = value; }
        // Keeps a hand-set amount in force.
        void update(double presentExpense, double futureExpense);

    private:
        double _present;
        double _future;
        double _manualFuture = 0;
    };

    // Today's amount multiplied by each year's price increase up to the
    // pension start year.
    // `category` is a RuleTables::Category.
    double calculateFuture(int category, double presentCosts) const;
    void updateByValue(Expense& expense, int category, double value, bool future);
    void updateByPrice(Expense& expense, int category, double present, double futurePrice, bool future);

    DumbDate _regelRentenbeginn;
    Expense _transport;
    Expense _family;
    Expense _pet;
    Expense _housing;
    Expense _vacation;
    Expense _additional;
};
