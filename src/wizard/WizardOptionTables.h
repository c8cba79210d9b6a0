#pragma once

#include "services/ExpenseIDs.h"

#include <QList>
#include <QString>
#include <optional>

// The pension service's option id of each scene of the selection stages, and
// the expense id each stage prices; shared by the pricing and the write-back.
namespace WizardOptionTables {

inline const QList<qint32> PET = {ExpenseIDs::PET_SMALL, ExpenseIDs::PET_MIDDLE, ExpenseIDs::PET_BIG,
                                  ExpenseIDs::PET_NO_PET};
inline const QList<qint32> VEHICLES = {ExpenseIDs::TRANSPORT_BICYCLE,          ExpenseIDs::TRANSPORT_MOTORBIKE,
                                       ExpenseIDs::TRANSPORT_BUS,              ExpenseIDs::TRANSPORT_CAR_SMALL_BUDGET,
                                       ExpenseIDs::TRANSPORT_CAR_MODERATE,     ExpenseIDs::TRANSPORT_CAR_EXPENSIVE,
                                       ExpenseIDs::TRANSPORT_PEDESTRIAN};
inline const QList<qint32> HOUSING_RENTED = {ExpenseIDs::HOUSING_FLAT_RENTED, ExpenseIDs::HOUSING_TOWNHOUSE_RENTED,
                                             ExpenseIDs::HOUSING_SINGLE_HOUSE_RENTED};
inline const QList<qint32> HOUSING_OWNED = {ExpenseIDs::HOUSING_FLAT_OWNED, ExpenseIDs::HOUSING_TOWNHOUSE_OWNED,
                                            ExpenseIDs::HOUSING_SINGLE_HOUSE_OWNED};
inline const QList<qint32> VACATION = {ExpenseIDs::VACATION_LOW_BUDGET, ExpenseIDs::VACATION_MODERATE,
                                       ExpenseIDs::VACATION_EXPENSIVE};

// The option of a scene of a selection stage; none for another stage and for
// a scene number beyond the table.
inline std::optional<qint32> optionFor(const QString& stageId, quint32 sceneNr, bool owned)
{
    const QList<qint32>* table = stageId == QLatin1String("03_pet")        ? &PET
                                 : stageId == QLatin1String("05_vehicles") ? &VEHICLES
                                 : stageId == QLatin1String("06_housing")  ? (owned ? &HOUSING_OWNED : &HOUSING_RENTED)
                                 : stageId == QLatin1String("07_vacation") ? &VACATION
                                                                           : nullptr;
    if (!table || sceneNr >= quint32(table->size()))
        return std::nullopt;
    return table->at(int(sceneNr));
}

inline qint32 expenseIdFor(const QString& stageId)
{
    if (stageId == QLatin1String("03_pet"))
        return ExpenseIDs::ID_PET;
    if (stageId == QLatin1String("05_vehicles"))
        return ExpenseIDs::ID_TRANSPORT;
    if (stageId == QLatin1String("06_housing"))
        return ExpenseIDs::ID_HOUSING;
    if (stageId == QLatin1String("07_vacation"))
        return ExpenseIDs::ID_VACATION;
    return ExpenseIDs::NULL_ID;
}

} // namespace WizardOptionTables
