#include "quorbmath/api/Expenses.h"

#include "quorbmath/api/Constants.h"
#include "quorbmath/helpers/Today.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

QString keyOf(int id, const std::initializer_list<std::pair<int, const char*>>& table, const char* error)
{
    for (const auto& [key, name] : table) {
        if (key == id) {
            return QString::fromLatin1(name);
        }
    }
    throw std::runtime_error(error);
}

double price(const QString& category, const QString& key)
{
    return Constants::expenses.value(category).toObject().value(key).toDouble();
}

double price(const QString& category, const QString& familyKey, const QString& key)
{
    return Constants::expenses.value(category).toObject().value(familyKey).toObject().value(key).toDouble();
}

} // namespace

Expenses::Expense::Expense(double presentExpense, double futureExpense)
    : _present(presentExpense)
    , _future(futureExpense)
{
}

double Expenses::Expense::future() const
{
    return (_manualFuture != 0 && !std::isnan(_manualFuture)) ? _manualFuture : _future;
}

void Expenses::Expense::update(double presentExpense, double futureExpense)
{
    _present = presentExpense;
    _future = futureExpense;
}

Expenses::Expenses(const DumbDate& regelRentenbeginn)
    : _regelRentenbeginn(regelRentenbeginn)
{
}

double Expenses::calculateFuture(const QString& expenseName, double presentCosts) const
{
    const QJsonObject rates = Constants::statistics.value(expenseName).toObject();
    double costs = presentCosts;
    for (int year = Today::today().year + 1; year <= _regelRentenbeginn.year; ++year) {
        // Years past the table keep its last rate; years before it (a clock
        // before 2022) take its first.
        const int tableYear = std::clamp(year, Constants::STATISTICS_MIN_YEAR, Constants::STATISTICS_MAX_YEAR);
        costs *= 1 + rates.value(QString::number(tableYear)).toDouble() / 100;
    }
    return costs;
}

void Expenses::updateByValue(Expense& expense, const QString& category, double value, bool future)
{
    if (future) {
        expense.setFuture(value);
    } else {
        expense.update(value, calculateFuture(category, value));
    }
}

void Expenses::updateByPrice(Expense& expense, const QString& category, double present, double futurePrice,
                             bool future)
{
    if (future) {
        expense.setFuture(futurePrice);
    } else {
        expense.update(present, calculateFuture(category, futurePrice));
    }
}

void Expenses::updateTransportExpensesByValue(double value, bool future)
{
    updateByValue(_transport, Constants::KEY_TRANSPORT, value, future);
}

void Expenses::updatePetExpensesByValue(double value, bool future)
{
    updateByValue(_pet, Constants::KEY_PET, value, future);
}

void Expenses::updateHousingExpensesByValue(double value, bool future)
{
    updateByValue(_housing, Constants::KEY_HOUSING, value, future);
}

void Expenses::updateVacationExpensesByValue(double value, bool future)
{
    updateByValue(_vacation, Constants::KEY_VACATION, value, future);
}

void Expenses::updateFamilyExpensesByValue(double value, bool future)
{
    updateByValue(_family, Constants::KEY_FAMILY, value, future);
}

void Expenses::updateAdditionalExpenses(double expenses, bool future)
{
    updateByValue(_additional, Constants::KEY_ADDITIONAL, expenses, future);
}

void Expenses::updateTransportExpensesById(int transportId, bool future)
{
    const double p = price(Constants::KEY_TRANSPORT, transportIdToString(transportId));
    updateByPrice(_transport, Constants::KEY_TRANSPORT, p, p, future);
}

void Expenses::updatePetExpensesById(int petId, bool future)
{
    const double p = std::trunc(price(Constants::KEY_PET, petIdToString(petId)));
    updateByPrice(_pet, Constants::KEY_PET, p, p, future);
}

void Expenses::updateHousingExpenses(int houseId, int familyId, int familyIdFuture, bool future)
{
    const QString house = housingIdToString(houseId);
    const double present = price(Constants::KEY_HOUSING, familyIdToString(familyId), house);
    const double atStart = price(Constants::KEY_HOUSING, familyIdToString(familyIdFuture), house);
    updateByPrice(_housing, Constants::KEY_HOUSING, present, atStart, future);
}

void Expenses::updateVacationExpenses(int vacationId, int familyId, int familyIdFuture, bool future)
{
    const QString vacation = vacationIdToString(vacationId);
    const double present = std::trunc(price(Constants::KEY_VACATION, familyIdToString(familyId), vacation));
    const double atStart = std::trunc(price(Constants::KEY_VACATION, familyIdToString(familyIdFuture), vacation));
    updateByPrice(_vacation, Constants::KEY_VACATION, present, atStart, future);
}

void Expenses::updateFamilyExpensesById(int familyIdPresent, int familyIdFuture)
{
    const double present = price(Constants::KEY_FAMILY, familyIdToString(familyIdPresent));
    const double atStart = price(Constants::KEY_FAMILY, familyIdToString(familyIdFuture));
    _family.update(present, calculateFuture(Constants::KEY_FAMILY, atStart));
}

void Expenses::updateFamilyExpensesFutureById(int familyIdPresent)
{
    _family.setFuture(price(Constants::KEY_FAMILY, familyIdToString(familyIdPresent)));
}

double Expenses::presentExpenses() const
{
    return _transport.present() + _family.present() + _pet.present() + _housing.present() + _vacation.present()
           + _additional.present();
}

double Expenses::futureExpenses() const
{
    return _transport.future() + _family.future() + _pet.future() + _housing.future() + _vacation.future()
           + _additional.future();
}

QString Expenses::familyIdToString(int id)
{
    return keyOf(id,
                 {{10, "oneAdultNoChildren"},
                  {11, "oneAdultOneChild"},
                  {12, "oneAdultTwoChildren"},
                  {13, "oneAdultThreeChildren"},
                  {14, "oneAdultFourChildren"},
                  {15, "oneAdultFiveChildren"},
                  {20, "twoAdultsNoChildren"},
                  {21, "twoAdultsOneChild"},
                  {22, "twoAdultsTwoChildren"},
                  {23, "twoAdultsThreeChildren"},
                  {24, "twoAdultsFourChildren"},
                  {25, "twoAdultsFiveChildren"}},
                 "Unknown Family ID");
}

QString Expenses::vacationIdToString(int id)
{
    return keyOf(id, {{0, "none"}, {1, "camping"}, {2, "hotel"}, {3, "cruise"}}, "Unknown Vacation ID");
}

QString Expenses::housingIdToString(int id)
{
    return keyOf(id,
                 {{10, "rentalFlat"},
                  {11, "ownFlat"},
                  {20, "rentalTownhouse"},
                  {21, "ownTownhouse"},
                  {30, "rentalHouse"},
                  {31, "ownHouse"}},
                 "Unknown Housing ID");
}

QString Expenses::transportIdToString(int id)
{
    return keyOf(id,
                 {{0, "walking"},
                  {1, "bicycle"},
                  {2, "bus"},
                  {3, "motorcycle"},
                  {4, "smallCar"},
                  {5, "mediumCar"},
                  {6, "luxuryCar"}},
                 "Unknown Transport ID");
}

QString Expenses::petIdToString(int id)
{
    return keyOf(id, {{0, "none"}, {1, "hamster"}, {2, "cat"}, {3, "dog"}}, "Unknown Pet ID");
}
