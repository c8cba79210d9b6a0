#pragma once

#include "wizard/layertypes/Layertype_Landscape.h"

// The pet stage's backgrounds "bg_0" to "bg_3"; the enter delay comes from
// the animals' property entry.
class St03_BackgroundLayer : public Layertype_Landscape
{
public:
    St03_BackgroundLayer(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, SpriteMobile* layerDEBUG);

    LayerTweens initLayout(const QString& layerScrollBuilderType);
};
