/*
 * Keeps the scale set-up class-wide, shared by all sprites; centring reads the stage width from
 * it, which is 0 until SETUP_SCALE runs.
 */
#include "wizard/SpriteMobile.h"

#include "wizard/Scaler.h"

void SpriteMobile::SETUP_SCALE(double scaleFactor, qint32 designResolutionLowWidth, qint32 designResolutionLowHeight,
                               qint32 stageWidth, qint32 stageHeight)
{
    s_scaleFactor = scaleFactor;
    s_designWidth = designResolutionLowWidth;
    s_designHeight = designResolutionLowHeight;
    s_stageWidth = stageWidth;
    s_stageHeight = stageHeight;
}

void SpriteMobile::centerToScreenX()
{
    // An 800 stage and a 301 sprite give 249.5, cut to 249.
    setX(Scaler::truncate(s_stageWidth * 0.5 - width() * 0.5));
}
