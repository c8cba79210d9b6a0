#pragma once

#include "wizard/layertypes/Layertype_Landscape.h"

// The vehicles stage's backgrounds "bg_0" to "bg_6".
class St05_BackgroundLayer : public Layertype_Landscape
{
public:
    St05_BackgroundLayer(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, SpriteMobile* layerDEBUG);

    LayerTweens initLayout(const QString& layerScrollBuilderType);
};
