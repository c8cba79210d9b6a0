/*
 * Stores the scaled design size and the view size for all records, and copies a record's lists and
 * sub-records into new objects, so that changing the copy leaves the source as it was.
 */
#include "wizard/stageManager/StageInitDAO.h"

#include "wizard/Scaler.h"

void StageInitDAO::SETUP_SCALE(double scale, double designResolutionWidth, double designResolutionHeight,
                               qint32 viewWidth, qint32 viewHeight)
{
    s_scaledWidth = Scaler::truncate(designResolutionWidth * scale);
    s_scaledHeight = Scaler::truncate(designResolutionHeight * scale);
    s_viewWidth = viewWidth;
    s_viewHeight = viewHeight;
}

void StageInitDAO::clone(const StageInitDAO& source, StageInitDAO& target)
{
    target.stageIdStr = source.stageIdStr;
    target.sceneNr = source.sceneNr;
    target.characterIdStr = source.characterIdStr;
    // A missing list becomes an empty one, so the target's list is never null. The three
    // sub-records get no such check and must be set in the source.
    target.selectedSceneStatesArr = std::make_shared<SceneStates>(source.selectedSceneStatesArr ? *source.selectedSceneStatesArr
                                                                                                : SceneStates());
    target.timelapseDAO = std::make_shared<TimelapseDAO>();
    TimelapseDAO::clone(*source.timelapseDAO, *target.timelapseDAO);
    target.housingDAO = std::make_shared<HousingDAO>();
    HousingDAO::clone(*source.housingDAO, *target.housingDAO);
    target.familyDAO = std::make_shared<FamilyDAO>();
    FamilyDAO::clone(*source.familyDAO, *target.familyDAO);
}

std::shared_ptr<StageInitDAO> StageInitDAO::copyOf(const StageInitDAO& source)
{
    auto copy = std::make_shared<StageInitDAO>();
    // The fresh record's default sub-records are replaced by clone().
    clone(source, *copy);
    return copy;
}
