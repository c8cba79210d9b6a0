/*
 * Keeps monthly costs per category and projects them to the pension start. An option id is first
 * turned into an index of the price tables, the price found there goes through updateByPrice, and
 * amounts typed in go through updateByValue; both end in the same Expense object. The projection
 * is worked out when an amount is set, so later changes of the clock or the rule tables do not
 * reach it until the next update. The totals just add up what the six categories currently answer.
 */
#include "quorbmath/api/Expenses.h"

#include "quorbmath/api/Constants.h"
#include "quorbmath/api/RuleTables.h"
#include "quorbmath/helpers/Today.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Searches the pairs in order and answers the first match; an unknown id throws instead of giving
// an empty name.
QString keyOf(int id, const std::initializer_list<std::pair<int, const char*>>& table, const char* error)
{
    for (const auto& [key, name] : table) {
        if (key == id) {
            return QString::fromLatin1(name);
        }
    }
    throw std::runtime_error(error);
}

// Option ids as indexes of the resolved price tables; an id outside the
// tables throws the category's error.
size_t optionIndex(int id, int count, const char* error)
{
    // Checked before the cast, since a negative id would turn into a huge size_t.
    if (id < 0 || id >= count) {
        throw std::runtime_error(error);
    }
    return size_t(id);
}

// Ids written as 10 x major + minor (major from 1, minor from 0) as the
// index of their row: family ids are 10 x adults + children, housing ids
// 10 x size + 1 when owned.
size_t tensIndex(int id, int majors, int minors, const char* error)
{
    const int major = id / 10;
    const int minor = id % 10;
    // Comparing the minor digit with the row width stops an id from running into the next row:
    // family id 16 would otherwise give index 6, which belongs to id 20.
    if (id < 0 || major < 1 || major > majors || minor >= minors) {
        throw std::runtime_error(error);
    }
    // Family id 23 gives 6 * (2 - 1) + 3 = 9, and housing id 21 gives 2 * (2 - 1) + 1 = 3.
    return size_t(minors * (major - 1) + minor);
}

size_t householdIndex(int familyId)
{
    return tensIndex(familyId, 2, 6, "Unknown Family ID");
}

size_t housingIndex(int houseId)
{
    return tensIndex(houseId, 3, 2, "Unknown Housing ID");
}

const RuleTables::Prices& prices()
{
    return RuleTables::current().prices;
}

} // namespace

Expenses::Expense::Expense(double presentExpense, double futureExpense)
    : _present(presentExpense)
    , _future(futureExpense)
{
}

double Expenses::Expense::future() const
{
    // 0 and NaN both mean that no amount was set by hand, so a hand-set cost of really 0 cannot be
    // told apart and shows the projection.
    return (_manualFuture != 0 && !std::isnan(_manualFuture)) ? _manualFuture : _future;
}

void Expenses::Expense::update(double presentExpense, double futureExpense)
{
    // _manualFuture is left alone on purpose of the rule that a hand-set amount outlives new
    // present values; only setFuture changes it.
    _present = presentExpense;
    _future = futureExpense;
}

Expenses::Expenses(const DumbDate& regelRentenbeginn)
    : _regelRentenbeginn(regelRentenbeginn)
{
}

// Growth starts with next year because the amount given is already at this year's prices.
double Expenses::calculateFuture(int category, double presentCosts) const
{
    // Years past the table keep its last rate; years before it (a clock
    // before 2022) take its first.
    return presentCosts
           * RuleTables::current().priceGrowth(RuleTables::Category(category), Today::today().year + 1,
                                               _regelRentenbeginn.year);
}

void Expenses::updateByValue(Expense& expense, int category, double value, bool future)
{
    // A hand-set amount is stored as it is, without price growth, and today's amount and the
    // projection stay as they were.
    if (future) {
        expense.setFuture(value);
    } else {
        expense.update(value, calculateFuture(category, value));
    }
}

// Takes two prices because the household may differ at the pension start: today's price is shown
// as present, while the growth is applied to the other one. With `future` set, `present` is not
// used.
void Expenses::updateByPrice(Expense& expense, int category, double present, double futurePrice, bool future)
{
    if (future) {
        expense.setFuture(futurePrice);
    } else {
        expense.update(present, calculateFuture(category, futurePrice));
    }
}

void Expenses::updateTransportExpensesByValue(double value, bool future)
{
    updateByValue(_transport, RuleTables::TRANSPORT, value, future);
}

void Expenses::updatePetExpensesByValue(double value, bool future)
{
    updateByValue(_pet, RuleTables::PET, value, future);
}

void Expenses::updateHousingExpensesByValue(double value, bool future)
{
    updateByValue(_housing, RuleTables::HOUSING, value, future);
}

void Expenses::updateVacationExpensesByValue(double value, bool future)
{
    updateByValue(_vacation, RuleTables::VACATION, value, future);
}

void Expenses::updateFamilyExpensesByValue(double value, bool future)
{
    updateByValue(_family, RuleTables::FAMILY, value, future);
}

void Expenses::updateAdditionalExpenses(double expenses, bool future)
{
    updateByValue(_additional, RuleTables::ADDITIONAL, expenses, future);
}

void Expenses::updateTransportExpensesById(int transportId, bool future)
{
    const double p =
        prices().transport[optionIndex(transportId, RuleTables::TRANSPORT_OPTIONS, "Unknown Transport ID")];
    updateByPrice(_transport, RuleTables::TRANSPORT, p, p, future);
}

void Expenses::updatePetExpensesById(int petId, bool future)
{
    // Cut to whole euros before the projection, so the growth is applied to the same amount that
    // is shown as present.
    const double p = std::trunc(prices().pet[optionIndex(petId, RuleTables::PET_OPTIONS, "Unknown Pet ID")]);
    updateByPrice(_pet, RuleTables::PET, p, p, future);
}

void Expenses::updateHousingExpenses(int houseId, int familyId, int familyIdFuture, bool future)
{
    // All ids are resolved before anything is stored, so an unknown one throws and leaves the
    // category unchanged. This also means that both family ids must be valid whichever way
    // `future` is set.
    const size_t house = housingIndex(houseId);
    const double present = prices().housing[householdIndex(familyId)][house];
    const double atStart = prices().housing[householdIndex(familyIdFuture)][house];
    updateByPrice(_housing, RuleTables::HOUSING, present, atStart, future);
}

void Expenses::updateVacationExpenses(int vacationId, int familyId, int familyIdFuture, bool future)
{
    const size_t vacation = optionIndex(vacationId, RuleTables::VACATION_OPTIONS, "Unknown Vacation ID");
    // Vacation prices are cut to whole euros like pet prices; housing, family and transport prices
    // keep their cents.
    const double present = std::trunc(prices().vacation[householdIndex(familyId)][vacation]);
    const double atStart = std::trunc(prices().vacation[householdIndex(familyIdFuture)][vacation]);
    updateByPrice(_vacation, RuleTables::VACATION, present, atStart, future);
}

void Expenses::updateFamilyExpensesById(int familyIdPresent, int familyIdFuture)
{
    const double present = prices().family[householdIndex(familyIdPresent)];
    const double atStart = prices().family[householdIndex(familyIdFuture)];
    _family.update(present, calculateFuture(RuleTables::FAMILY, atStart));
}

void Expenses::updateFamilyExpensesFutureById(int familyIdPresent)
{
    // A table price of 0 would count as not set, and the projection would show again.
    _family.setFuture(prices().family[householdIndex(familyIdPresent)]);
}

double Expenses::presentExpenses() const
{
    return _transport.present() + _family.present() + _pet.present() + _housing.present() + _vacation.present()
           + _additional.present();
}

double Expenses::futureExpenses() const
{
    // Each category decides for itself between hand-set amount and projection, so one total can
    // mix both.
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
    // These ids are also the column indexes of the transport prices, so a new option needs its
    // name here and its price at the same position.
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
