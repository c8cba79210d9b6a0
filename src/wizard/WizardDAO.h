#pragma once

#include "services/FamilyDAO.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QString>
#include <memory>

// The wizard's state kept across visits (in memory only): the character,
// the centre scene and the picks of each selection stage, the family, the
// housing choice and the timelapse figures. Lists and sub-records are shared
// with the stage records the GPU root builds from it.
class WizardDAO
{
public:
    QString characterIdStr = QStringLiteral("f50");
    quint32 st_03_pet_sceneNr = 0;
    quint32 st_05_vehicles_sceneNr = 0;
    quint32 st_06_housing_sceneNr = 0;
    quint32 st_07_vacation_sceneNr = 0;
    std::shared_ptr<FamilyDAO> st_02_family_familyDAO = std::make_shared<FamilyDAO>();
    std::shared_ptr<SceneStates> st_03_pet_selectedSceneStatesArr = std::make_shared<SceneStates>(SceneStates(4, 0));
    std::shared_ptr<SceneStates> st_05_vehicles_selectedSceneStatesArr = std::make_shared<SceneStates>(SceneStates(7, 0));
    std::shared_ptr<SceneStates> st_06_housing_selectedSceneStatesArr = std::make_shared<SceneStates>(SceneStates(3, 0));
    std::shared_ptr<HousingDAO> st_06_housingDAO = std::make_shared<HousingDAO>();
    std::shared_ptr<SceneStates> st_07_vacation_selectedSceneStatesArr = std::make_shared<SceneStates>(SceneStates(3, 0));
    std::shared_ptr<TimelapseDAO> st_08_timelapseDAO = std::make_shared<TimelapseDAO>();
};
