/*
 * Supplies the vehicles stage's seven background names to the shared landscape layer and hands it
 * the whole "background" entry, without picking out the times here.
 */
#include "wizard/stageLayers/St05_BackgroundLayer.h"

St05_BackgroundLayer::St05_BackgroundLayer(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, SpriteMobile* layerDEBUG)
    : Layertype_Landscape(renderTarget, std::move(stageConfigJsonObj), {"bg_0", "bg_1", "bg_2", "bg_3", "bg_4", "bg_5", "bg_6"},
                          layerDEBUG)
{
}

LayerTweens St05_BackgroundLayer::initLayout(const QString& layerScrollBuilderType)
{
    return initLayoutWith(layerScrollBuilderType, stageConfig().value("background").toObject());
}
