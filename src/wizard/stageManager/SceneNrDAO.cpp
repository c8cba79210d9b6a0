/*
 * Works out the two scenes on each side of the centre as on a ring, taking each outer neighbour
 * from the inner one.
 */
#include "wizard/stageManager/SceneNrDAO.h"

std::uint32_t SceneNrDAO::getLeftSceneNr(std::uint32_t sceneNr, std::uint32_t scenesCount)
{
    return sceneNr == 0 ? scenesCount - 1 : sceneNr - 1;
}

std::uint32_t SceneNrDAO::getRightSceneNr(std::uint32_t sceneNr, std::uint32_t scenesCount)
{
    return sceneNr + 1 > scenesCount - 1 ? 0 : sceneNr + 1;
}

bool SceneNrDAO::init(std::uint32_t sceneNr_center, std::uint32_t scenesCount)
{
    if (scenesCount == 0 || sceneNr_center >= scenesCount)
        return false;
    _center = sceneNr_center;
    _scenesCount = scenesCount;
    // With 4 scenes and centre 0, left is 3, left-left 2, right 1 and right-right 2 again.
    _left = getLeftSceneNr(_center, scenesCount);
    _leftLeft = getLeftSceneNr(_left, scenesCount);
    _right = getRightSceneNr(_center, scenesCount);
    _rightRight = getRightSceneNr(_right, scenesCount);
    return true;
}
