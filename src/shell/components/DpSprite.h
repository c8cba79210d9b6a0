#pragma once

#include "shell/components/ResourceSprite.h"

// A ResourceSprite scaled by the density factor, so that one unit inside it
// is one dp and what it draws has the same physical size on every screen of
// a build.
class DpSprite : public ResourceSprite
{
    Q_OBJECT
    Q_PROPERTY(qreal dpWidth READ dpWidth WRITE setDpWidth)
    Q_PROPERTY(qreal dpHeight READ dpHeight WRITE setDpHeight)

public:
    explicit DpSprite(DisplayObject* parent = nullptr);

    // Back to the density factor on both axes (before an owner re-fits it).
    void resetDimensions();

    // Displayed size in dp; setting it changes only that axis's scale.
    qreal dpWidth() const;
    void setDpWidth(qreal dp);
    qreal dpHeight() const;
    void setDpHeight(qreal dp);
};
