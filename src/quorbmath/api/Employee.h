#pragma once

#include "quorbmath/api/VersorgungVO.h"

#include <memory>

class Expenses;
class MasterData;
class Pensions;
class QJsonObject;
class Salary;

// One employee's pension model, built from the parsed master-data record: the
// record, the expenses, the pensions and the salary, and from them the
// pension gap, the conversion amount that closes it and the coverage split.
// The first model of a process loads the built-in calculation configuration
// (a ConfigError then reaches the caller). Not copyable: its parts refer to
// the one record.
class Employee
{
public:
    explicit Employee(const QJsonObject& rawMasterData);
    ~Employee();
    Employee(const Employee&) = delete;
    Employee& operator=(const Employee&) = delete;

    MasterData& masterdata() { return *_masterdata; }
    const MasterData& masterdata() const { return *_masterdata; }
    Expenses& expenses() { return *_expenses; }
    const Expenses& expenses() const { return *_expenses; }
    Pensions& pensions() { return *_pensions; }
    const Pensions& pensions() const { return *_pensions; }
    Salary& salary() { return *_salary; }
    const Salary& salary() const { return *_salary; }

    // Future expenses minus the net pension, rounded to whole euros (halves
    // upward); negative for a surplus.
    double versorgungsLuecke() const;
    // The conversion amount that closes the gap (0, the slider minimum or
    // maximum, or a value on its grid), or NaN when none is found. Leaves the
    // onward conversion amount as it was.
    double optimaleWandlung();
    VersorgungVO versorgung() const;
    // Expected health and care rate in retirement, percent, two decimals.
    double vorraussichtlichenKVPVSatzInProzent() const;

private:
    // Stores the amount, cut to whole euros, as the onward conversion and
    // answers the gap with it.
    double lueckeAtWandlung(double wandlung);

    std::unique_ptr<MasterData> _masterdata;
    std::unique_ptr<Expenses> _expenses;
    std::unique_ptr<Pensions> _pensions;
    std::unique_ptr<Salary> _salary;
};
