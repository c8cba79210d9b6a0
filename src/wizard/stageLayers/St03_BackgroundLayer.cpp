/*
 * Supplies the pet stage's four background names to the shared landscape layer and takes the enter
 * animation's fade time and delay from two different configuration entries.
 */
#include "wizard/stageLayers/St03_BackgroundLayer.h"

St03_BackgroundLayer::St03_BackgroundLayer(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, SpriteMobile* layerDEBUG)
    : Layertype_Landscape(renderTarget, std::move(stageConfigJsonObj), {"bg_0", "bg_1", "bg_2", "bg_3"}, layerDEBUG)
{
}

LayerTweens St03_BackgroundLayer::initLayout(const QString& layerScrollBuilderType)
{
    // A missing entry or key reads as 0 here, not as an error.
    return _initLayout(layerScrollBuilderType, stageConfig().value("background").toObject().value("fadeInTime").toDouble(),
                       stageConfig().value("anim_scenesProp").toObject().value("delayTime").toDouble());
}
