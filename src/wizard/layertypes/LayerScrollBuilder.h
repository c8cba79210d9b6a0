#pragma once

#include "wizard/layertypes/Layertype_StaticBase.h"

// Builds a layer's enter tween: the layer stands just above or below the
// stage and comes to its place when the view's enter group starts.
class LayerScrollBuilder
{
public:
    LayerScrollBuilder() = delete;

    static inline const QString TOP_BOTTOM = QStringLiteral("LayerScrollBuilder.TOP_BOTTOM");
    static inline const QString BOTTOM_TOP = QStringLiteral("LayerScrollBuilder.BOTTOM_TOP");
    static inline const QString EASE_IN = QStringLiteral("easeIn");

    // The configured enter time and delay reach the builder but the enter
    // runs in no time and at once: every layer jumps to its place on the
    // group's first frame. One tween, not started.
    static LayerTweens buildTweenAnim(const QString& layerScrollBuilderType, SpriteMobile& renderTarget,
                                      const StageInitDAO& currentStageInitDAO, double animTime, double delayTime);
};
