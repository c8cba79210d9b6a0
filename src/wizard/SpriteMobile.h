#pragma once

#include "platform/DisplayObject.h"

// The container every wizard view and scene stands on, with the wizard's
// class-wide scale set-up.
class SpriteMobile : public DisplayObject
{
    Q_OBJECT

public:
    explicit SpriteMobile(DisplayObject* parent = nullptr) : DisplayObject(parent) {}

    static void SETUP_SCALE(double scaleFactor, qint32 designResolutionLowWidth, qint32 designResolutionLowHeight,
                            qint32 stageWidth, qint32 stageHeight);
    static qint32 setupStageWidth() { return s_stageWidth; }

    // Centres the sprite horizontally on the stage, whatever its scale.
    void centerToScreenX();

private:
    static inline double s_scaleFactor = 1;
    static inline qint32 s_designWidth = 0, s_designHeight = 0, s_stageWidth = 0, s_stageHeight = 0;
};
