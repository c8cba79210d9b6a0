#pragma once

#include "services/FamilyDAO.h"
#include "wizard/stageManager/HousingDAO.h"
#include "wizard/stageManager/TimelapseDAO.h"

#include <QList>
#include <QString>
#include <memory>

// One entry per scene of a selection stage: 1 picked, 0 not.
using SceneStates = QList<quint32>;

// One stage's record. Lists and sub-records are held by reference: where the
// GPU root fills them from the wizard state they are its very objects, so a
// write through the record changes the state at once; clone() makes a copy
// that shares nothing.
class StageInitDAO
{
public:
    QString stageIdStr;
    quint32 sceneNr = 0;
    std::shared_ptr<SceneStates> selectedSceneStatesArr;
    QString characterIdStr;
    quint32 stageTransitionColor = 0;
    std::shared_ptr<TimelapseDAO> timelapseDAO = std::make_shared<TimelapseDAO>();
    std::shared_ptr<HousingDAO> housingDAO = std::make_shared<HousingDAO>();
    std::shared_ptr<FamilyDAO> familyDAO = std::make_shared<FamilyDAO>();

    static void SETUP_SCALE(double scale, double designResolutionWidth, double designResolutionHeight, qint32 viewWidth,
                            qint32 viewHeight);
    static void clone(const StageInitDAO& source, StageInitDAO& target);
    static std::shared_ptr<StageInitDAO> copyOf(const StageInitDAO& source);

    static qint32 scaledDesignResolutionWidth() { return s_scaledWidth; }
    static qint32 scaledDesignResolutionHeight() { return s_scaledHeight; }
    static qint32 viewWidth() { return s_viewWidth; }
    static qint32 viewHeight() { return s_viewHeight; }

private:
    static inline qint32 s_scaledWidth = 0, s_scaledHeight = 0, s_viewWidth = 0, s_viewHeight = 0;
};

using StageInitDAOs = QList<std::shared_ptr<StageInitDAO>>;
