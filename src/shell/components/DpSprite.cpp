/*
 * Uses the density factor as the sprite's scale and converts its displayed size between pixels and
 * dp.
 */
#include "shell/components/DpSprite.h"

#include "shell/DimensionsUtil.h"

DpSprite::DpSprite(DisplayObject* parent) : ResourceSprite(parent)
{
    resetDimensions();
}

void DpSprite::resetDimensions()
{
    setUniformScale(DimensionsUtil::instance().getFactor());
}

qreal DpSprite::dpWidth() const
{
    return DimensionsUtil::instance().pxToDp(width());
}

void DpSprite::setDpWidth(qreal dp)
{
    // Replaces the density factor on this axis until resetDimensions() puts it back.
    setWidth(DimensionsUtil::instance().dpToPx(dp));
}

qreal DpSprite::dpHeight() const
{
    return DimensionsUtil::instance().pxToDp(height());
}

void DpSprite::setDpHeight(qreal dp)
{
    setHeight(DimensionsUtil::instance().dpToPx(dp));
}
