/*
 * Keeps three scenes of front items standing side by side and adds a fourth for the time of a
 * scroll. After the scroll all are cleared and rebuilt around the new centre.
 */
#include "wizard/stageLayers/St06_LampTreeLayer.h"

#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/stageManager/SceneNrDAO.h"

LayerTweens St06_LampTreeLayer::_initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime)
{
    buildNeighbourhood();
    return LayerScrollBuilder::buildTweenAnim(layerScrollBuilderType, renderTarget(), stageInitDAO(), fadeInTime, delayTime);
}

// The neighbour that becomes the centre is already built; only the scene
// beyond it comes in.
void St06_LampTreeLayer::updateLayoutBeforeScroll(const QString& scrollstate)
{
    // On a left scroll the right neighbour becomes the centre, so the scene placed at +2 widths
    // ends at +1, as the new right neighbour.
    if (isLeft(scrollstate))
        instanciateImages(2 * sceneWidth(), {sceneNrDAO().sceneNr_rightRight()});
    else
        instanciateImages(-2 * sceneWidth(), {sceneNrDAO().sceneNr_leftLeft()});
}

void St06_LampTreeLayer::updateLayoutAfterScroll(const QString& scrollstate)
{
    isLeft(scrollstate);
    clearImages();
    buildNeighbourhood();
}

void St06_LampTreeLayer::buildNeighbourhood()
{
    const SceneNrDAO& nr = sceneNrDAO();
    instanciateImages(-sceneWidth(), {nr.sceneNr_left(), nr.sceneNr_center(), nr.sceneNr_right()});
}
