#pragma once

#include "content/CuePointSlider.h"

#include <algorithm>

// The horizontal cue-point slider: the player's progress bar. Its whole
// track takes presses: one there moves the grabber to the pointer and drags
// it on from there, as a press on the grabber would. The strip that takes
// them is at least HitArea::MIN_SIZE stage pixels high.
class HSlider : public CuePointSlider
{
    Q_OBJECT

public:
    static constexpr double TRACK_THICKNESS = 10;

    explicit HSlider(double width, double min = 0, double max = 100);

    DisplayObject* track() const { return _trackArea; }

    qreal height() const override { return 2 * grabberRadius * scaleY(); }

protected:
    double orientedWidth() const override { return _size; }
    double orientedHeight() const override { return TRACK_THICKNESS; }
    double progressWidth() const override { return std::clamp(_normValue, 0.0, 1.0) * _size; }
    double progressHeight() const override { return TRACK_THICKNESS; }
    double calcNormValue(const PointerEvent& event, unsigned radius) override;
    void positionGrabber(DisplayObject* grabber, unsigned radius) override;
    void positionForeground(DisplayObject* foreground, unsigned radius) override;
    void positionBackground(DisplayObject* background, unsigned radius) override;
    void positionCuePoint(DisplayObject* dot, double value) override;
    void createUI() override;

private:
    void placeTrackArea();
    void onTrackPress(const PointerEvent& event);

    DisplayObject* _trackArea = nullptr;
    ListenerScope _trackListeners;
};
