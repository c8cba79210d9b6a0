/*
 * Fixes the slider's cross size at TRACK_THICKNESS and lets _size run along the height, so that
 * only progressHeight() varies with the value.
 */
#pragma once

#include "content/CuePointSlider.h"

#include <algorithm>

// The vertical cue-point slider: the player's volume slider, filled from the
// bottom. It carries no cue points.
class VSlider : public CuePointSlider
{
    Q_OBJECT

public:
    static constexpr double TRACK_THICKNESS = 10;

    explicit VSlider(double height, double min = 0, double max = 100) : CuePointSlider(height, min, max) {}

protected:
    double orientedWidth() const override { return TRACK_THICKNESS; }
    double orientedHeight() const override { return _size; }
    double progressWidth() const override { return TRACK_THICKNESS; }
    // The clamp keeps the filled part within the track even if _normValue leaves 0 to 1.
    // positionForeground() subtracts this height, so the fill's lower end stays at the track's
    // bottom.
    double progressHeight() const override { return std::clamp(_normValue, 0.0, 1.0) * _size; }
    double calcNormValue(const PointerEvent& event, unsigned radius) override;
    void positionGrabber(DisplayObject* grabber, unsigned radius) override;
    void positionForeground(DisplayObject* foreground, unsigned radius) override;
    void positionBackground(DisplayObject* background, unsigned radius) override;
    void positionCuePoint(DisplayObject* /*dot*/, double /*value*/) override {}
};
