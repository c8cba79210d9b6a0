/*
 * Draws the switch from two children; the constructor adds them before handleToggle() draws the
 * first state.
 */
#include "GalleryToggle.h"

#include "shell/ShapeUtil.h"

namespace {
constexpr double WIDTH = 72;
constexpr double HEIGHT = 36;
constexpr double KNOB_RADIUS = 14;
} // namespace

GalleryToggle::GalleryToggle()
{
    // Added before the knob, so that the knob is painted on top.
    _track = addChild(std::make_unique<DisplayObject>());
    _knob = addChild(std::make_unique<DisplayObject>());
    handleToggle();
}

void GalleryToggle::handleToggle()
{
    const quint32 trackColor = getColor(toggled() ? QStringLiteral("@colors/calcSelectColor")
                                                  : QStringLiteral("@colors/calculatorGrey"));
    ShapeUtil::drawRoundRect(*_track, HEIGHT / 2, WIDTH, HEIGHT, trackColor, 1);
    ShapeUtil::drawCircle(*_knob, KNOB_RADIUS, getColor(QStringLiteral("@colors/white")));
    // x is 72 - 18 = 54 while on, 18 while off.
    _knob->setPos(toggled() ? WIDTH - HEIGHT / 2 : HEIGHT / 2, HEIGHT / 2);
}
