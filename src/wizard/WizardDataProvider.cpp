/*
 * Moves the stages' choices into the shared wizard state and signals when others should act on
 * them. Copying sends no event, so a caller runs updateWizardDAO() first and notifyAboutUpdate()
 * after it; WizardMainViewController answers UPDATE by writing the state into the pension service
 * and RESET by building a new state. The state must have been set before the copy, which writes
 * straight through it. Pricing works from the record it is given and leaves the state alone.
 */
#include "wizard/WizardDataProvider.h"

#include "platform/Event.h"
#include "services/QuorbService.h"
#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardOptionTables.h"

#include <cmath>

WizardDataProvider& WizardDataProvider::getInstance()
{
    static WizardDataProvider instance;
    return instance;
}

void WizardDataProvider::updateWizardDAO(const StageInitDAOs& vecStagesInitDAOs)
{
    WizardDAO& state = *_wizardDAO;
    for (const auto& record : vecStagesInitDAOs) {
        const QString& id = record->stageIdStr;
        // Makes a new array for the state, so later changes to the stage record's own list do not
        // reach it.
        auto copyOf = [&](const StageInitDAO& r) { return std::make_shared<SceneStates>(*r.selectedSceneStatesArr); };
        if (id == QLatin1String("01_preIntro")) {
            continue;
        } else if (id == QLatin1String("01_intro") || id == QLatin1String("02_family")) {
            // Cloned into the state's existing family object, so holders of that pointer see the
            // new values; the ages are then converted in place.
            FamilyDAO::clone(*record->familyDAO, *state.st_02_family_familyDAO);
            FamilyDAO::agesFloatToInt(*state.st_02_family_familyDAO);
        } else if (id == QLatin1String("03_pet")) {
            state.st_03_pet_sceneNr = record->sceneNr;
            state.st_03_pet_selectedSceneStatesArr = copyOf(*record);
        } else if (id == QLatin1String("05_vehicles")) {
            state.st_05_vehicles_sceneNr = record->sceneNr;
            state.st_05_vehicles_selectedSceneStatesArr = copyOf(*record);
        } else if (id == QLatin1String("06_housing")) {
            state.st_06_housing_sceneNr = record->sceneNr;
            state.st_06_housing_selectedSceneStatesArr = copyOf(*record);
            // Of the housing data only this flag is taken over; the rest of the state's housing
            // object keeps its values.
            state.st_06_housingDAO->rent_property = record->housingDAO->rent_property;
        } else if (id == QLatin1String("07_vacation")) {
            state.st_07_vacation_sceneNr = record->sceneNr;
            state.st_07_vacation_selectedSceneStatesArr = copyOf(*record);
        } else if (id == QLatin1String("08_timelapse")) {
            TimelapseDAO::clone(*record->timelapseDAO, *state.st_08_timelapseDAO);
        } else {
            // Records earlier in the list have already been copied when an unknown id throws.
            throw ApplicationError(QStringLiteral("updateWizardDAO: ") + id + QStringLiteral(" is not implemented yet"));
        }
    }
}

void WizardDataProvider::notifyAboutUpdate()
{
    dispatchEvent(Event(UPDATE));
}

void WizardDataProvider::reset()
{
    dispatchEvent(Event(RESET));
}

quint32 WizardDataProvider::getPriceBySelection(const StageInitDAO& r) const
{
    Debug::info(this, QStringLiteral("current stage: %1").arg(r.stageIdStr));
    Debug::info(this, QStringLiteral("selected scene: %1").arg(r.sceneNr));
    Debug::info(this, QStringLiteral("the housingDAO.rent_property: %1").arg(r.housingDAO->rent_property));
    if (!_quorbService)
        return 0;
    double price = 0;
    if (r.stageIdStr == QLatin1String("01_intro")) {
        // The family expense has no scene option, so it is asked for by its id alone.
        price = _quorbService->calcExpensesById(ExpenseIDs::ID_FAMILY, false);
    } else if (auto option = WizardOptionTables::optionFor(r.stageIdStr, r.sceneNr, r.housingDAO->rent_property)) {
        price = _quorbService->calcExpensesById(WizardOptionTables::expenseIdFor(r.stageIdStr), false, quint32(*option));
    }
    // A price that is not a number or below 0 is shown as 0, never wrapped.
    if (!std::isfinite(price) || price <= 0)
        return 0;
    // Rounds to the nearest euro: 249.4 becomes 249 and 249.5 becomes 250.
    return quint32(std::lround(price));
}

void WizardDataProvider::setEndBitmapData(const QImage& bitmapData)
{
    // For an odd width the right half takes the spare column: 1001 pixels split into 500 and 501,
    // so no column is lost.
    const int half = bitmapData.width() / 2;
    _leftEnd = bitmapData.copy(0, 0, half, bitmapData.height());
    _rightEnd = bitmapData.copy(half, 0, bitmapData.width() - half, bitmapData.height());
}
